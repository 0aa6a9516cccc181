/*
 * Holds one process-wide time, either the RealTime marker or a set number of seconds, which
 * advance() moves and now() reads.
 */
#include "engine/core/Clock.h"

#include <atomic>

namespace engine {
namespace {

constexpr double RealTime = -1;
std::atomic<double> steppedTime = RealTime;

} // namespace

std::time_t Clock::now() {
    const double time = steppedTime;
    // Fractions are kept in steppedTime and dropped only here, so four steps of 0.25 add up to one
    // second.
    return time == RealTime ? std::time(nullptr) : static_cast<std::time_t>(time);
}

void Clock::set(std::optional<double> secondsSince1970) {
    steppedTime = secondsSince1970.value_or(RealTime);
}

void Clock::advance(double seconds) {
    if (steppedTime != RealTime) steppedTime += seconds;
}

} // namespace engine
