/*
 * Keeps the state of a battle and takes it down in two depths: clearTable empties what a battle is
 * built from, while gameClean also stops what is running and forgets the stage, the hit, the turn
 * and the listener. The lookups search the players and holes anew on every call and give null when
 * nothing matches.
 */
#include "battle/ZRMBattleManager.h"

#include <utility>

#include "engine/core/Singleton.h"
#include "engine/scene/Scheduler.h"

ZRMBattleManager* ZRMBattleManager::sharedManager() {
    return Singleton<ZRMBattleManager>::get();
}

void ZRMBattleManager::purge() {
    // Asks for the existing manager, so that a purge does not create one just to halt it.
    if (ZRMBattleManager* manager = Singleton<ZRMBattleManager>::existing()) manager->halt();
    Singleton<ZRMBattleManager>::purge();
}

void ZRMBattleManager::gameClean() {
    // Has to come before clearTable, because the players are stopped through the list that
    // clearTable empties.
    halt();
    clearTable();
    m_playInfo = ZRMPLAYINFO::NotPlaying;
    m_hit = false;
    m_hitPlayerNo = m_turnPlayerNo = ZRMPLAYER_NONE;
    m_stage.reset();
    m_delegate = nullptr;
}

void ZRMBattleManager::halt() {
    stopAllPlayer();
    Scheduler::unscheduleAll(this);
}

void ZRMBattleManager::clearTable() {
    // A screen may hold on to a player for longer than its battle lasts.
    for (ZRMBattlePlayer* player : m_players) player->setDelegate(nullptr);
    m_battleKey.clear();
    m_battleKP = 0;
    m_toolsWon.clear();
    m_players.clear();
    m_holes.clear();
    m_treasure.reset();
}

void ZRMBattleManager::stopAllPlayer() {
    for (ZRMBattlePlayer* player : m_players) player->stop();
}

void ZRMBattleManager::cancelDelegate(const ZRMBattleManagerDelegate* listener) {
    if (m_delegate == listener) m_delegate = nullptr;
}

void ZRMBattleManager::addKP(int kp) {
    // The sum is made in 64 bits, so 2147483647 + 5 does not overflow before it is saturated.
    m_battleKP = rules::saturate(std::int64_t{m_battleKP} + kp);
}

bool ZRMBattleManager::checkShowCoinSkillZorumaMove() {
    return std::exchange(m_showCoinSkillZorumaMove, false);
}

ZRMBattleHoleData* ZRMBattleManager::getHoleHit() const {
    // Searches from the back, so the highest index wins if several holes hide a pirate.
    const auto found = std::find_if(m_holes.rbegin(), m_holes.rend(), [](auto& hole) { return hole->hidesPirate(); });
    return found == m_holes.rend() ? nullptr : found->get();
}

ZRMBattlePlayer* ZRMBattleManager::getPlayer(ZRMPLAYER number) const {
    return findObject(m_players, [&](const ZRMBattlePlayer* player) { return player->playerNo == number; });
}

ZRMBattlePlayer_Self* ZRMBattleManager::getPlayerSelf() const {
    for (ZRMBattlePlayer* player : m_players)
        if (auto* self = dynamic_cast<ZRMBattlePlayer_Self*>(player)) return self;
    return nullptr;
}
