/*
 * Supplies the areas and stages of boss battles by overriding the two creating steps of the stage
 * manager, and gives access to the one shared instance.
 */
#include "data/ZRMBossStageManager.h"

#include "engine/core/Singleton.h"

ZRMBossStageManager* ZRMBossStageManager::sharedManager() {
    return Singleton<ZRMBossStageManager>::get();
}

void ZRMBossStageManager::purge() {
    Singleton<ZRMBossStageManager>::purge();
}

// The row is not read here; the area only gets its boss mark.
ZRMAreaData* ZRMBossStageManager::createArea(const Json&) const {
    auto* area = ZRMAreaData::create();
    area->isBoss = true;
    return area;
}

ZRMStageData* ZRMBossStageManager::createStage(const Json& row) const {
    auto* stage = ZRMBossStageData::create(row["boss"].asInt(), row["stageindex"].asInt(), row["turn"].asInt(),
                                           row["tool"].asInt(), row["levelmin"].asInt(), row["levelmax"].asInt());
    stage->stamina = row["stamina"].asInt();
    return stage;
}
