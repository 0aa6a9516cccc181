#pragma once

#include "battle/ZRMBattlePlayer_CPU.h"

/// The opponent of a boss battle. It never touches the barrel: it only lets its turns run out, one by one.
class ZRMBattlePlayer_CPU_BOSS : public ZRMBattlePlayer_CPU {
public:
    static constexpr float TurnSeconds = 3.2f;

    static ZRMBattlePlayer_CPU_BOSS* create(ZRMPLAYER number, ZRMEnemyData* enemy) {
        return make<ZRMBattlePlayer_CPU_BOSS>(number, enemy);
    }
    ZRMBattlePlayer_CPU_BOSS(ZRMPLAYER number, ZRMEnemyData* enemy);

    /// Every turn lasts its full time, also the one after a turn that a continue cut short.
    void start() override;
    void workAI(float seconds) override;
};
