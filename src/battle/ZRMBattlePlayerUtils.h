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
};
