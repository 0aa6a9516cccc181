#pragma once

#include <vector>

#include "battle/ZRMBattlePlayer.h"
#include "battle/rules/Skill.h"
#include "data/ZRMToolLevelMasterData.h"

/// The two moves that every kind of player makes in the same way: using a tool, and turning a tap on a hole into the
/// stabs that the active skill makes of it. The patterns themselves are in battle/rules/StabPatterns.h.
class ZRMBattlePlayerUtils {
public:
    ZRMBattlePlayerUtils() = delete;

    /// The skill of a tool at its level. Its type is `None` for null and for a tool without a level record.
    static rules::Skill skillOf(const ZRMToolData* tool);

    static ZRMSKILLRESULT useTool(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket);

    static ZRMSTABRESULT stab(ZRMBattlePlayer* player, int hole);
    /// The move that this skill makes of a tap, whichever skill is active.
    static ZRMSTABRESULT stabSkill(ZRMBattlePlayer* player, int hole, const rules::Skill& skill);
    /// The turn's stab, and then up to `count` of the candidates at random.
    static ZRMSTABRESULT stabSkillMultiplesCommon(ZRMBattlePlayer* player, int hole, std::vector<int> candidates,
                                                  int count);

    /// One pattern, whatever the level's own type is.
    template <ZRMSkillType Pattern>
    static ZRMSTABRESULT stabAs(ZRMBattlePlayer* player, int hole, ZRMToolData*, ZRMToolLevelMasterData* level) {
        return stabSkill(player, hole, {.type = Pattern, .value1 = level->value1});
    }
    static constexpr auto stabSkillMultiples1 = &stabAs<ZRMSkillType::Multiples1>;
    static constexpr auto stabSkillMultiples2 = &stabAs<ZRMSkillType::Multiples2>;
    static constexpr auto stabSkillMultiples3 = &stabAs<ZRMSkillType::Multiples3>;
    static constexpr auto stabSkillMultiples4 = &stabAs<ZRMSkillType::Multiples4>;
    static constexpr auto stabSkillMultiples5 = &stabAs<ZRMSkillType::Multiples5>;
    static constexpr auto stabSkillMultiples6 = &stabAs<ZRMSkillType::Multiples6>;
    static constexpr auto stabSkillMultiples7 = &stabAs<ZRMSkillType::Multiples7>;
    static constexpr auto stabSkillMultiplesVertical1 = &stabAs<rules::vertical(1)>;
    static constexpr auto stabSkillMultiplesVertical2 = &stabAs<rules::vertical(2)>;
    static constexpr auto stabSkillMultiplesVertical3 = &stabAs<rules::vertical(3)>;
    static constexpr auto stabSkillMultiplesVertical4 = &stabAs<rules::vertical(4)>;
    static constexpr auto stabSkillMultiplesVertical5 = &stabAs<rules::vertical(5)>;
    static constexpr auto stabSkillMultiplesVertical6 = &stabAs<rules::vertical(6)>;
    static constexpr auto stabSkillMultiplesVertical7 = &stabAs<rules::vertical(7)>;
    static constexpr auto stabSkillMultiplesVertical8 = &stabAs<rules::vertical(8)>;
    static constexpr auto stabSkillMultiplesVertical9 = &stabAs<rules::vertical(9)>;
    static constexpr auto stabSkillMultiplesVertical10 = &stabAs<rules::vertical(10)>;
    static constexpr auto stabSkillMultiplesVertical11 = &stabAs<rules::vertical(11)>;
    static constexpr auto stabSkillMultiplesVertical12 = &stabAs<rules::vertical(12)>;
    static constexpr auto stabSkillMultiplesVertical13 = &stabAs<rules::vertical(13)>;
    static constexpr auto stabSkillMultiplesVertical14 = &stabAs<rules::vertical(14)>;
    static constexpr auto stabSkillMultiplesHorizontal1 = &stabAs<ZRMSkillType::Horizontal1>;
    static constexpr auto stabSkillConstantlyCount = &stabAs<ZRMSkillType::ConstantlyCount>;
    static constexpr auto stabSkillConstantlyLoop = &stabAs<ZRMSkillType::ConstantlyLoop>;
    static constexpr auto stabSkillBreadSword = &stabAs<ZRMSkillType::BreadSword>;
};
