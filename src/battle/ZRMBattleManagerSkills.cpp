// The engine's side of a tool use. The user's own side follows in `ZRMBattlePlayerUtils::useTool`.

#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattlePlayerUtils.h"
#include "battle/rules/Barrel.h"
#include "battle/rules/SkillRules.h"
#include "data/ZRMToolManager.h"

// Checks and payment come first, and only a use that passes them has an effect. The delegate hears
// refusals too, and hears of a success after the effect has been applied.
ZRMSKILLRESULT ZRMBattleManager::skill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket) {
    const ZRMSKILLRESULT result = activateSkill(player, tool, socket);
    if (result == ZRMSKILLRESULT::Used) applySkill(player, tool);
    delegateUseSkill(player, tool, socket, result);
    return result;
}

void ZRMBattleManager::delegateUseSkill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket,
                                        ZRMSKILLRESULT result) {
    if (m_delegate) m_delegate->didUseSkill(player, tool, socket, result);
}

ZRMSKILLRESULT ZRMBattleManager::activateSkill(ZRMBattlePlayer* player, const ZRMToolData* tool,
                                               ZRMSKILLSOCKET socket) {
    if (const auto refusal = rules::skillRefusal(m_playInfo)) return *refusal;
    // A tool without a level record is turned away here, since `skillOf` would otherwise yield an
    // empty skill that costs nothing and does nothing.
    if (!player || !tool || !ZRMToolManager::sharedManager()->getMasterLevelData(tool->toolId, tool->level))
        return ZRMSKILLRESULT::NoTool;
    const rules::Skill skill = ZRMBattlePlayerUtils::skillOf(tool);
    if (const auto refusal = rules::skillRefusal(*player, isTurnOf(player), tool->toolId, skill)) return *refusal;

    player->changeSTR(-skill.cost, false, ZRMCHANGESTRTYPE::SkillCost);
    if (ZRMBattlePlayer_Self* self = getPlayerSelf(); player == self && socket == ZRMSKILLSOCKET::OneTime) {
        if (self->getUsedSkillStat() != ZRMUSEDSKILLSTAT::Unused) return ZRMSKILLRESULT::OneTimeUsed;
        self->setUsedSkillStat(ZRMUSEDSKILLSTAT::Active);
    }
    // The socket is kept so that later stabs can look up the tool whose skill shapes them.
    player->activeSkillSocket = socket;
    return ZRMSKILLRESULT::Used;
}

// Types without a case need nothing from the engine at this point. Recovery, for example, is paid
// out by `useTool` after this returns.
void ZRMBattleManager::applySkill(ZRMBattlePlayer* player, const ZRMToolData* tool) {
    const rules::Skill skill = ZRMBattlePlayerUtils::skillOf(tool);
    // The marks are set before the effect because a Pass hands over the turn at once, and the next
    // turn must begin with them in place.
    markSkill(player, tool, skill);
    switch (skill.type) {
    case ZRMSkillType::STRAttack: return applySkillSTRAttack(player, skill);
    case ZRMSkillType::ItemUp: return applyItemUp(skill);
    case ZRMSkillType::CoinUp: return applyCoinUp(skill);
    case ZRMSkillType::KnifeTakeOut: return applySkillKnifeTakeOut(skill);
    case ZRMSkillType::Pass: return applySkillPath();
    case ZRMSkillType::ZorumaMove: return applySkillZorumaMove(skill);
    default: return;
    }
}

void ZRMBattleManager::markSkill(ZRMBattlePlayer* player, const ZRMToolData* tool, const rules::Skill& skill) {
    rules::markPlayers(*player, skill, fighters());
    // One id is added for each use, so the same lasting tool can appear more than once.
    if (rules::isLasting(skill.type)) player->usedSkillTools.push_back(tool->toolId);
}

void ZRMBattleManager::applySkillSTRAttack(const ZRMBattlePlayer* player, const rules::Skill& skill) {
    // The change is forced, so a target with 20 STR is still struck by an attack of 30, where an
    // unforced change would be refused.
    for (ZRMBattlePlayer* target : m_players)
        if (rules::reaches(*player, *target)) target->changeSTR(-skill.value1, true, ZRMCHANGESTRTYPE::Attack);
}

void ZRMBattleManager::applyItemUp(const rules::Skill& skill) {
    // The tools come from the same stage recipe that filled the barrel in `setUp`, so a skill
    // can't bring in drops foreign to the stage.
    rules::hideTools(holes(), barrelRecipe(isRare()), skill.percent(), rules::Chance());
}

void ZRMBattleManager::applyCoinUp(const rules::Skill& skill) {
    rules::hideKP(holes(), m_stage->kpval, skill.percent(), rules::Chance());
}

void ZRMBattleManager::applySkillKnifeTakeOut(const rules::Skill& skill) {
    rules::pullKnives(holes(), skill.percent(), rules::Chance());
}

// The turn is already with the next player when control returns to `useTool`, which then still
// gives the user the STR of the Pass.
void ZRMBattleManager::applySkillPath() {
    changeTurn(false);
}

void ZRMBattleManager::applySkillZorumaMove(const rules::Skill& skill) {
    // `percent()` decides whether anything is paid and `value2` how much. A failed draw leaves
    // both the pot and the flag untouched.
    if (rules::Chance().percent(skill.percent())) payZorumaMove(skill.value2);
}

void ZRMBattleManager::payZorumaMove(int kp) {
    addKP(kp);
    m_showCoinSkillZorumaMove = true;
}
