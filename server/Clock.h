#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace server {

/// The server's time and its timers. It follows the system's clock until it is set, and from then on moves only when it
/// is set again, so that a stepped run decides when stamina returns and when a turn times out.
///
/// Any thread may ask and set it; timers run on the thread that calls `runDueTimers`.
class Clock {
public:
    using Time = std::chrono::system_clock::time_point;
    using TimerId = std::uint64_t; ///< never 0

    explicit Clock(std::optional<Time> setTime = std::nullopt) : m_setTime(setTime) {}

    Time now() const;
    /// Whole seconds since 1970.
    std::int64_t seconds() const;
    /// The number of today's date in the local time zone.
    std::int64_t day() const;

    void set(Time time);
    bool isSet() const;

    TimerId after(std::chrono::milliseconds delay, std::function<void()> action);
    /// Harmless for 0 and for a timer that has already run.
    void cancel(TimerId id);
    bool hasDueTimer() const;
    /// Earliest first; timers due at the same moment run in the order in which they were made.
    void runDueTimers();

private:
    std::function<void()> takeDueTimer();

    mutable std::recursive_mutex m_mutex;
    std::optional<Time> m_setTime;
    std::map<std::pair<Time, TimerId>, std::function<void()>> m_timers;
    TimerId m_lastTimerId = 0;
};

} // namespace server
