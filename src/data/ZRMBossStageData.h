/*
 * Extends the stage record with the values of a boss battle. create hands its arguments to the
 * constructor in the same order, and the setters can change each value later on its own.
 */
#pragma once

#include "data/ZRMStageData.h"

/// A battle against a boss, to be won within a number of turns. Its reward is a tool within a range of levels.
class ZRMBossStageData : public ZRMStageData {
public:
    // All six arguments are ints, so the compiler can't notice two that are swapped; the order has
    // to be checked by eye.
    static ZRMBossStageData* create(int boss, int stageIndex, int turn, int tool, int levelMin, int levelMax) {
        return make<ZRMBossStageData>(boss, stageIndex, turn, tool, levelMin, levelMax);
    }

    ZRMBossStageData(int boss, int stageIndex, int turn, int tool, int levelMin, int levelMax)
        : m_bossID(boss), m_bossStageIndex(stageIndex), m_turnCount(turn), m_toolID(tool), m_toolLevelMin(levelMin),
          m_toolLevelMax(levelMax) {}

    int getBossID() const { return m_bossID; }
    void setBossID(int value) { m_bossID = value; }
    int getBossStageIndex() const { return m_bossStageIndex; }
    void setBossStageIndex(int value) { m_bossStageIndex = value; }
    int getTurnCount() const { return m_turnCount; }
    void setTurnCount(int value) { m_turnCount = value; }
    int getToolID() const { return m_toolID; }
    void setToolID(int value) { m_toolID = value; }
    // The two level bounds are stored independently, so keeping the minimum no higher than the
    // maximum is up to the caller.
    int getToolLevelMin() const { return m_toolLevelMin; }
    void setToolLevelMin(int value) { m_toolLevelMin = value; }
    int getToolLevelMax() const { return m_toolLevelMax; }
    void setToolLevelMax(int value) { m_toolLevelMax = value; }

private:
    // These have no defaults of their own; the constructor sets every one.
    int m_bossID;
    int m_bossStageIndex;
    int m_turnCount;
    int m_toolID;
    int m_toolLevelMin;
    int m_toolLevelMax;
};
