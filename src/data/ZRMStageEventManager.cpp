/*
 * Supplies the event family's own record types to the loaders inherited from ZRMStageManager, and
 * keeps the id ranges of the event's treasures and categories.
 */
#include "data/ZRMStageEventManager.h"

#include "engine/core/Singleton.h"

ZRMStageEventManager* ZRMStageEventManager::sharedManager() {
    return Singleton<ZRMStageEventManager>::get();
}

void ZRMStageEventManager::purge() {
    Singleton<ZRMStageEventManager>::purge();
}

void ZRMStageEventManager::loadEventInfo(const Json& root) {
    const Json info = root["eventinfo"];
    // An answer without this object leaves the earlier ranges in force. If the object is there,
    // all four bounds are overwritten together.
    if (!info.isObject()) return;

    treasureeventidstart = info["treasureeventidstart"].asInt();
    treasureeventidend = info["treasureeventidend"].asInt();
    treasureeventcategoryidstart = info["treasureeventcategoryidstart"].asInt();
    treasureeventcategoryidend = info["treasureeventcategoryidend"].asInt();
}

// Only the link and confirmation fields are read here; loadAreaData adds id, name, description and
// position afterwards.
ZRMAreaData* ZRMStageEventManager::createArea(const Json& row) const {
    auto* area = ZRMEventAreaData::create();
    area->linkpicture = row["linkpicture"].asString();
    area->linkpictureurl = row["linkpictureurl"].asString();
    area->confirmmessage = row["confirmmessage"].asString();
    area->confirmbtnok = row["confirmbtnok"].asString();
    area->confirmbtncancel = row["confirmbtncancel"].asString();
    return area;
}

ZRMStageData* ZRMStageEventManager::createStage(const Json& row) const {
    return readTreasureHunt(ZRMEventStageData::create(), row);
}
