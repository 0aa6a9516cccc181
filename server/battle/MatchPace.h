#pragma once

#include <chrono>

#include "battle/rules/Frames.h"

namespace server {

/// How fast an online match moves from the turn order to its turns. Everybody plays at the same pace; a test on the
/// real clock shortens it so as to finish in seconds.
struct MatchPace {
    /// The most that a match waits for every game to show its battle. A game that takes longer, or that has gone
    /// quiet, then sees the count-down begin without it, so that it cannot hold the others.
    std::chrono::milliseconds longestEntrance{10'000};
    std::chrono::milliseconds countDownStep{1000};
    int turnSeconds = frames::TurnSeconds;
};

} // namespace server
