// The count-down, the turns, the stabs and the continue.

#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/rules/Stab.h"
#include "engine/scene/Scheduler.h"

void ZRMBattleManager::gameStartWithCount(int count) {
    m_countDown = std::max(count, 0);
    // Scheduling comes before the direct call because a count of 0 unschedules within that call;
    // the other way round the timer would keep running. A count of 3 reports 3 at once, then 2, 1
    // and 0 a second apart, and the 0 starts the game.
    Scheduler::schedule(this, &ZRMBattleManager::gameCountDown, Timing::every(1));
    gameCountDown();
}

void ZRMBattleManager::gameCountDown() {
    m_playInfo = ZRMPLAYINFO::CountingDown;
    const int value = m_countDown--;
    if (m_delegate) m_delegate->coundDownChangeValue(value);
    if (value > 0) return;
    Scheduler::unschedule(this, &ZRMBattleManager::gameCountDown);
    gameStart();
}

void ZRMBattleManager::gameStart() {
    m_playInfo = ZRMPLAYINFO::Playing;
    changeTurn(false);
}

// Only `Playing` can be paused, so a pause during the count-down or while a turn is ending does
// nothing, and `gameResume` can't start a battle that wasn't paused.
void ZRMBattleManager::gamePause() {
    if (m_playInfo == ZRMPLAYINFO::Playing) m_playInfo = ZRMPLAYINFO::Paused;
}

void ZRMBattleManager::gameResume() {
    if (m_playInfo == ZRMPLAYINFO::Paused) m_playInfo = ZRMPLAYINFO::Playing;
}

// The next player is found by turn order and wraps round: with three players, order 2 leads to (2
// + 1) % 3 = 0. When nobody has the turn, the first in the list gets it, but a change to the local
// player is dropped.
void ZRMBattleManager::changeTurn(bool toSelf) {
    const ZRMBattlePlayer* previous = getPlayerTurn();
    ZRMBattlePlayer* next = nullptr;
    if (!toSelf)
        next = objectAt(m_players, previous ? (previous->turnOrder + 1) % getPlayerCount() : 0);
    else if (previous)
        next = getPlayer(ZRMPLAYER_LOCAL);
    if (next) handTurnTo(next, [next] { next->changeSTR(next->turnRecovery(), true, ZRMCHANGESTRTYPE::TurnStart); });
}

void ZRMBattleManager::handTurnTo(ZRMBattlePlayer* next, const std::function<void()>& recover) {
    // The reference keeps the previous player alive through the callbacks below, and has to be
    // taken before `m_turnPlayerNo` changes, since `getPlayerTurn` would then give the new one.
    const Ref<ZRMBattlePlayer> previous = getPlayerTurn();
    m_turnPlayerNo = next->playerNo;
    next->clearTool();
    // Recovery runs before `beginTurn`, so its amount is worked out from the player's marks as
    // they stood before that call changes them.
    recover();

    const ZRMSKILLSOCKET ended = rules::beginTurn(*next, fighters());
    if (ended == ZRMSKILLSOCKET::OneTime && next == getPlayerSelf())
        getPlayerSelf()->setUsedSkillStat(ZRMUSEDSKILLSTAT::Spent);
    if (m_delegate && ended != ZRMSKILLSOCKET::None) m_delegate->didUseSkillEnd(next, ended);

    next->start();
    if (m_delegate) m_delegate->didChangeTurn(previous, next);
    if (!previous) return;
    previous->stop();
    rules::endTurn(*previous);
}

void ZRMBattleManager::handTurnToNobody() {
    const Ref<ZRMBattlePlayer> previous = getPlayerTurn();
    m_turnPlayerNo = ZRMPLAYER_NONE;
    if (!previous) return;
    previous->stop();
    rules::endTurn(*previous);
}

void ZRMBattleManager::changeTurnStab() {
    // This runs from the scheduler some time after the stab, so it checks that the battle is still
    // in a state where a turn may pass.
    if (m_playInfo != ZRMPLAYINFO::TurnEnding && m_playInfo != ZRMPLAYINFO::Playing) return;
    m_playInfo = ZRMPLAYINFO::Playing;
    changeTurn(false);
}

void ZRMBattleManager::stopCheckTurn() {
    Scheduler::unschedule(this, &ZRMBattleManager::changeTurnStab);
}

ZRMSTABRESULT ZRMBattleManager::stab(int index, ZRMBattlePlayer* player, bool useSTR, bool turnStab, bool forceTool) {
    const rules::Stab stab{index, useSTR, turnStab, forceTool};
    ZRMBattleHoleData* hole = getHole(index);
    // A refusal returns before any STR is paid or any knife is driven, so a refused stab leaves
    // the barrel and the player as they were.
    if (const auto refusal = rules::stabRefusal(stab, hole, *player, m_playInfo, isTurnOf(player))) {
        if (m_delegate) m_delegate->didStabbedHoleSomeoneFaild(hole, player, *refusal);
        return *refusal;
    }

    if (useSTR) player->changeSTR(-rules::StabCost, false, ZRMCHANGESTRTYPE::Stab);
    rules::driveKnife(stab, *hole, *player);
    if (hole->hidesPirate()) {
        // `markHit` also cancels a turn change that an earlier stab of the same move may have
        // scheduled. Returning here means the pirate's hole never reaches `collect`.
        markHit(player);
        rules::settleGamble(*player, m_battleKP, m_toolsWon);
        if (m_delegate) m_delegate->didStabbedHoleSomeoneSuccess(hole, ZRMSTABBOUNS::None);
        return ZRMSTABRESULT::Hit;
    }

    if (turnStab) {
        m_playInfo = ZRMPLAYINFO::TurnEnding;
        // The turn passes after a delay instead of at once, and `TurnEnding` marks the time in
        // between.
        Scheduler::schedule(this, &ZRMBattleManager::changeTurnStab, Timing::onceAfter(rules::TurnChangeSeconds));
    }
    const ZRMSTABBOUNS bonus = collect(hole, player);
    if (m_delegate) m_delegate->didStabbedHoleSomeoneSuccess(hole, bonus);
    return ZRMSTABRESULT::Stabbed;
}

/// What the hole hides goes into the pot, whoever stabbed it.
ZRMSTABBOUNS ZRMBattleManager::collect(const ZRMBattleHoleData* hole, ZRMBattlePlayer* player) {
    addKP(hole->holeKP);
    if (hole->holeType == ZRMHoleType::Tool) addTool(ZRMToolData::create(hole->holeToolId, hole->holeToolLevel));
    // The knife is already in the hole by now, so the stab that completes a row counts towards it
    // and earns the bonus.
    if (!rules::ownsRow(holes(), hole->holeIndex, *player)) return ZRMSTABBOUNS::None;
    player->changeSTR(rules::RowBonus, true, ZRMCHANGESTRTYPE::RowBonus);
    return ZRMSTABBOUNS::Row;
}

void ZRMBattleManager::markHit(const ZRMBattlePlayer* player) {
    stopCheckTurn();
    m_playInfo = ZRMPLAYINFO::NotPlaying;
    m_hit = true;
    m_hitPlayerNo = player->playerNo;
}

void ZRMBattleManager::pass(ZRMBattlePlayer* player) {
    if (!isLostToBoss() && isTurnOf(player)) changeTurn(false);
}

void ZRMBattleManager::didChangeSTR(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type) {
    if (m_delegate) m_delegate->didChangeSTR(player, delta, type);
}

void ZRMBattleManager::refreshForContinue() {
    if (isBossBattle())
        ZRMBattleManagerHelper::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE::None);
    else
        rules::hidePirateAgain(holes(), rules::Chance());
    // Adding the full maximum by force fills the STR from whatever is left, since it stops at the
    // bound. The delegate hears the whole maximum as the delta.
    if (ZRMBattlePlayer* self = getPlayerSelf()) self->changeSTR(self->strMax, true, ZRMCHANGESTRTYPE::Recovery);
    m_hit = false;
    if (m_delegate) m_delegate->didRefreshForContinue();
    // The state is set before the turn goes to the local player, so that the new turn starts in a
    // running battle.
    m_playInfo = ZRMPLAYINFO::Playing;
    changeTurn(true);
}
