/*
 * Makes the inherited loaders produce online records. The rows are ignored here, so the fields
 * read by readTreasureHunt, such as stamina and category, keep their defaults.
 */
#include "data/ZRMStageOnlineManager.h"

#include "engine/core/Singleton.h"

ZRMStageOnlineManager* ZRMStageOnlineManager::sharedManager() {
    return Singleton<ZRMStageOnlineManager>::get();
}

void ZRMStageOnlineManager::purge() {
    Singleton<ZRMStageOnlineManager>::purge();
}

ZRMAreaData* ZRMStageOnlineManager::createArea(const Json&) const {
    auto* area = ZRMAreaData::create();
    area->isOnline = true;
    return area;
}

ZRMStageData* ZRMStageOnlineManager::createStage(const Json&) const {
    return ZRMOnlineStageData::create();
}
