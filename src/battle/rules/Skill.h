#pragma once

#include "battle/rules/BattleCodes.h"

namespace rules {

/// Its skill is an ordinary pattern, but it strikes with a bolt of lightning.
constexpr int ZeusTool = 76;

/// What one tool does at one level. The type gives the two values their meaning.
struct Skill {
    ZRMSkillType type = ZRMSkillType::None;
    int cost = 0; ///< in STR
    int value1 = 0;
    int value2 = 0;

    /// For the skills whose first value is a chance.
    float percent() const { return static_cast<float>(value1); }
};

/// The vertical pattern with that number, 1 to 14.
constexpr ZRMSkillType vertical(int number) {
    return ZRMSkillType{static_cast<int>(ZRMSkillType::Vertical1) + number - 1};
}

} // namespace rules
