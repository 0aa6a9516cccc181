#pragma once

#include <chrono>

namespace desktop {

/// Keeps the game at a steady number of steps a second, whatever the monitor does. A slow frame is made up for with
/// extra steps; a long gap, such as a suspended machine, is forgotten.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Half a second at sixty steps. A busy machine that draws a frame in a tenth of a second or more must still keep
    /// the game's time with the clock on the wall: the online server counts a turn on it, and a game that lagged
    /// behind would show its player seconds that he no longer has.
    static constexpr int MostStepsAtOnce = 30;

    FramePacer(Clock::duration interval, Clock::time_point start) : m_interval(interval), m_nextStep(start) {}

    Clock::time_point nextStep() const { return m_nextStep; }

    /// How many steps to run now.
    int takeSteps(Clock::time_point now) {
        if (now < m_nextStep) return 0;
        const auto due = (now - m_nextStep) / m_interval + 1;
        m_nextStep += due * m_interval;
        return due > MostStepsAtOnce ? 1 : static_cast<int>(due);
    }

private:
    Clock::duration m_interval;
    Clock::time_point m_nextStep;
};

} // namespace desktop
