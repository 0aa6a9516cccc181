#pragma once

#include "battle/rules/BattleCodes.h"

class ZRMBattleManager;

/// What the map, the battle scene and the hub tell each other about a battle: its kind, and a boss battle's turns,
/// outcome and reward. The values start at 0 and outlive battles and restarts.
class ZRMBattleManagerHelper {
public:
    ZRMBattleManagerHelper() = delete;

    /// The engine of the running or last battle: the online client when the type is `Online`.
    static ZRMBattleManager* getManager();

    static ZRMBATTLETYPE getBattleType();
    static void setBattleType(ZRMBATTLETYPE type);

    /// The boss turns left.
    static int getBossTurnCount();
    static void setBossTurnCount(int turns);
    /// Gives the turns left, which stop at 0.
    static int decrementBossTurn();
    static int getBossTurnCountMax();
    static void setBossTurnCountMax(int turns);

    static ZRMBOSSBATTLERESULTTYPE getBossBattleResultType();
    static void setBossBattleResult(ZRMBOSSBATTLERESULTTYPE result);
    static int getToolIDBossBattleGet();
    static void setToolIDBossBattleGet(int toolId);
    static int getToolLevelBossBattleGet();
    static void setToolLevelBossBattleGet(int level);
};

inline bool isBossBattle() {
    return ZRMBattleManagerHelper::getBattleType() == ZRMBATTLETYPE::Boss;
}

inline bool isOnlineBattle() {
    return ZRMBattleManagerHelper::getBattleType() == ZRMBATTLETYPE::Online;
}

/// The boss's turns have run out, and no continue has given them back.
inline bool isLostToBoss() {
    return isBossBattle() && ZRMBattleManagerHelper::getBossBattleResultType() == ZRMBOSSBATTLERESULTTYPE::Lost;
}
