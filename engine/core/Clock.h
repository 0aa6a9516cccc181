#pragma once

#include <ctime>
#include <optional>

namespace engine {

/// The wall clock. Game code asks here and not the C library, so that a stepped run can set the time and repeat itself.
class Clock {
public:
    /// Seconds since 1970.
    static std::time_t now();

    /// From now on the clock stands at this time and moves only through `advance`. No value: the real time.
    static void set(std::optional<double> secondsSince1970);
    /// Moves a clock that was set; the director calls it with every step.
    static void advance(double seconds);
};

} // namespace engine
