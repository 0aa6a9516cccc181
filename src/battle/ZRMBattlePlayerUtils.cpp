/*
 * Carries a player's tool uses and stabs to its delegate. `useTool` lets the engine decide first,
 * and only after `Used` arms the user and pays out Recovery or Pass. `stab` looks up the active
 * skill and hands one tap to the rules as a move, whose callback sends each resulting stab back to
 * the delegate. Both read the skill's values through `skillOf`.
 */
#include "battle/ZRMBattlePlayerUtils.h"

#include "battle/rules/SkillRules.h"
#include "battle/rules/StabPatterns.h"
#include "data/ZRMToolManager.h"

namespace {

// The move refers to the player and isn't meant to outlive the call. Without a delegate each stab
// comes back as `Nothing`.
rules::Move moveOf(ZRMBattlePlayer* player, int hole) {
    const auto stab = [player](const rules::Stab& one) {
        if (!player->delegate) return ZRMSTABRESULT::Nothing;
        return player->delegate->stab(one.hole, player, one.useSTR, one.turnStab, one.forceTool);
    };
    return {hole, *player, player->getHoles(), rules::Chance(), stab};
}

} // namespace

rules::Skill ZRMBattlePlayerUtils::skillOf(const ZRMToolData* tool) {
    if (!tool) return {};
    const ZRMToolLevelMasterData* level =
        ZRMToolManager::sharedManager()->getMasterLevelData(tool->toolId, tool->level);
    if (!level) return {};
    return {ZRMSkillType{level->type}, level->str, level->value1, level->value2};
}

ZRMSKILLRESULT ZRMBattlePlayerUtils::useTool(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket) {
    if (!player->delegate) return ZRMSKILLRESULT::Nothing;
    const ZRMSKILLRESULT result = player->delegate->skill(player, tool, socket);
    if (result != ZRMSKILLRESULT::Used) return result;

    const rules::Skill skill = skillOf(tool);
    rules::armUser(*player, skill);
    if (skill.type == ZRMSkillType::Recovery)
        player->changeSTR(rules::recoveryOf(skill, *player), true, ZRMCHANGESTRTYPE::Recovery);
    // The engine has already passed the turn on, so this STR goes to a player who is no longer on
    // turn.
    if (skill.type == ZRMSkillType::Pass) player->changeSTR(skill.value1, true, ZRMCHANGESTRTYPE::Pass);
    return result;
}

ZRMSTABRESULT ZRMBattlePlayerUtils::stab(ZRMBattlePlayer* player, int hole) {
    // Online a tap is sent as it is, and the server makes the pattern of it.
    const bool isShaped = player->hasActiveSkill() && !player->remote;
    // A null tool becomes an empty skill in `skillOf`, so a tap without an active skill takes the
    // same path as a shaped one.
    return stabSkill(player, hole, skillOf(isShaped ? player->getBattleTool(player->activeSkillSocket) : nullptr));
}

ZRMSTABRESULT ZRMBattlePlayerUtils::stabSkill(ZRMBattlePlayer* player, int hole, const rules::Skill& skill) {
    return rules::makeMove(moveOf(player, hole), skill);
}

ZRMSTABRESULT ZRMBattlePlayerUtils::stabSkillMultiplesCommon(ZRMBattlePlayer* player, int hole,
                                                             std::vector<int> candidates, int count) {
    return rules::stabSkillMultiplesCommon(moveOf(player, hole), std::move(candidates), count);
}
