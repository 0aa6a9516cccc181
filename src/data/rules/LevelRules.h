#pragma once

#include "data/rules/Saturate.h"

/// How experience turns into levels, a level into strength, and an online rate into the rank the player sees. Plain
/// arithmetic without engine types, so that the game and its server count in the same way.
namespace rules {

constexpr int FirstLevelExp = 100; ///< from level 1 to level 2
constexpr int LevelExpStep = 50;   ///< how much more each further level asks
constexpr int FirstLevelStr = 40;
constexpr int StrPerLevel = 2;
constexpr int RatePerRank = 10;

/// The total experience at which a level begins.
constexpr std::int64_t expWithLevel(int level) {
    // No real level comes near the upper bound; it keeps the product below within 64 bits.
    const std::int64_t gained = std::clamp(level, 1, 100'000'000) - 1;
    return FirstLevelExp * gained + LevelExpStep * gained * (gained - 1) / 2;
}

/// The level reached with a total experience: 1 from no experience on, 0 for a negative one.
constexpr int levelWithExp(std::int64_t exp) {
    int level = 0;
    for (; exp >= 0; ++level) exp -= FirstLevelExp + std::int64_t{LevelExpStep} * level;
    return level;
}

constexpr int strWithLevel(int level) {
    return saturate(FirstLevelStr + StrPerLevel * (std::int64_t{level} - 1));
}

/// The rank shown for an online rate.
constexpr int displayRate(int rate) {
    return rate / RatePerRank + 1;
}

} // namespace rules
