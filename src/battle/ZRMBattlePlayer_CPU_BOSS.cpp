/*
 * Passes its turn once `TurnSeconds` have run out, clearing the elapsed time both at the start and
 * before the pass so that no turn inherits any.
 */
#include "battle/ZRMBattlePlayer_CPU_BOSS.h"

ZRMBattlePlayer_CPU_BOSS::ZRMBattlePlayer_CPU_BOSS(ZRMPLAYER number, ZRMEnemyData* enemy)
    : ZRMBattlePlayer_CPU(number, enemy) {
    setNextWait(TurnSeconds);
}

void ZRMBattlePlayer_CPU_BOSS::start() {
    restartWait();
    ZRMBattlePlayer_CPU::start();
}

void ZRMBattlePlayer_CPU_BOSS::workAI(float seconds) {
    if (!hasWaited(seconds)) return;
    setNextWait(TurnSeconds);
    restartWait();
    if (delegate) delegate->pass(this);
}
