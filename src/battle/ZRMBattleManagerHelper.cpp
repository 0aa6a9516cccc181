/*
 * Holds the battle type and the boss battle's figures in one shared object, which the static
 * getters and setters read and write. The type also chooses the engine, so it has to be set before
 * getManager is asked for a battle's manager.
 */
#include "battle/ZRMBattleManagerHelper.h"

#include "battle/online/ZRMBattleOnlineManager.h"
#include "engine/core/Singleton.h"

namespace {

struct BattleContext : Object {
    ZRMBATTLETYPE battleType = ZRMBATTLETYPE::Normal;
    int bossTurnCount = 0;
    int bossTurnCountMax = 0;
    ZRMBOSSBATTLERESULTTYPE bossBattleResult = ZRMBOSSBATTLERESULTTYPE::None;
    int toolIDBossBattleGet = 0;
    int toolLevelBossBattleGet = 0;
};

BattleContext& context() {
    return *Singleton<BattleContext>::get();
}

} // namespace

ZRMBattleManager* ZRMBattleManagerHelper::getManager() {
    // The type is read on every call, so a manager pointer kept across setBattleType may belong to
    // the other engine.
    if (isOnlineBattle()) return ZRMBattleOnlineManager::sharedManager();
    return ZRMBattleManager::sharedManager();
}

int ZRMBattleManagerHelper::decrementBossTurn() {
    // Raising the count to at least 1 first keeps the result from going below 0: 3 gives 2, while
    // 1, 0 and -2 all give 0.
    setBossTurnCount(std::max(getBossTurnCount(), 1) - 1);
    return getBossTurnCount();
}

ZRMBATTLETYPE ZRMBattleManagerHelper::getBattleType() {
    return context().battleType;
}

void ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE type) {
    context().battleType = type;
}

int ZRMBattleManagerHelper::getBossTurnCount() {
    return context().bossTurnCount;
}

void ZRMBattleManagerHelper::setBossTurnCount(int turns) {
    context().bossTurnCount = turns;
}

int ZRMBattleManagerHelper::getBossTurnCountMax() {
    return context().bossTurnCountMax;
}

void ZRMBattleManagerHelper::setBossTurnCountMax(int turns) {
    // Independent of the turns left: neither setter adjusts or limits the other value.
    context().bossTurnCountMax = turns;
}

ZRMBOSSBATTLERESULTTYPE ZRMBattleManagerHelper::getBossBattleResultType() {
    return context().bossBattleResult;
}

void ZRMBattleManagerHelper::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE result) {
    context().bossBattleResult = result;
}

int ZRMBattleManagerHelper::getToolIDBossBattleGet() {
    return context().toolIDBossBattleGet;
}

void ZRMBattleManagerHelper::setToolIDBossBattleGet(int toolId) {
    // The reward's id and level are stored separately, so a new reward needs both setters, or the
    // level of the previous one stays.
    context().toolIDBossBattleGet = toolId;
}

int ZRMBattleManagerHelper::getToolLevelBossBattleGet() {
    return context().toolLevelBossBattleGet;
}

void ZRMBattleManagerHelper::setToolLevelBossBattleGet(int level) {
    context().toolLevelBossBattleGet = level;
}
