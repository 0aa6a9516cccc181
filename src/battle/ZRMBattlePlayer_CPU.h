#pragma once

#include <set>

#include "battle/ZRMBattlePlayer.h"
#include "data/ZRMEnemyData.h"

/// A computer opponent with the habits of an enemy record. In its turn it waits a moment, uses a tool when one of its
/// rules says so, and stabs.
class ZRMBattlePlayer_CPU : public ZRMBattlePlayer {
public:
    static ZRMBattlePlayer_CPU* create(ZRMPLAYER number, ZRMEnemyData* enemy) {
        return make<ZRMBattlePlayer_CPU>(number, enemy);
    }
    ZRMBattlePlayer_CPU(ZRMPLAYER number, ZRMEnemyData* enemy);

    void start() override;
    void stop() override;
    void clearTool() override { m_battleTool.reset(); }
    /// The tool in use, whatever the socket.
    ZRMToolData* getBattleTool(ZRMSKILLSOCKET) const override { return m_battleTool; }

    /// The seconds it thinks before it acts.
    float getNextWait() const { return m_nextWait; }
    void setNextWait(float seconds) { m_nextWait = seconds; }

    /// True when the skill was used. A row counts as used even when it was refused.
    bool useTool(const ZRMEnemyToolData* row);
    bool useOneTimeTool(const ZRMEnemyToolData* row);
    /// Runs every frame of its turn.
    virtual void workAI(float seconds);

protected:
    /// Counts the seconds, and tells whether the wait is over.
    bool hasWaited(float seconds);
    void restartWait() { m_waitElapsed = 0; }

private:
    bool chooseTool();
    bool isDue(const ZRMEnemyToolData& row) const;
    void makeStab();
    void actAgainIn(float seconds) { m_waitElapsed = m_nextWait - seconds; }
    void rest();

    float m_waitElapsed = 0;
    float m_nextWait = 1;
    bool m_firstStab = true;
    Ref<ZRMEnemyData> m_enemy;
    Ref<ZRMToolData> m_battleTool;
    std::set<int> m_usedEnemyToolIds;
};
