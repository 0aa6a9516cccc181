/*
 * Tells a stage's family from its runtime class instead of a stored flag. A null stage gives
 * false, because dynamic_cast of a null pointer yields null.
 */
#include "data/ZRMStageData.h"

#include "data/ZRMBossStageData.h"
#include "data/ZRMEventStageData.h"
#include "data/ZRMOnlineStageData.h"

bool ZRMStageData::isBossStage(const ZRMStageData* stage) {
    return dynamic_cast<const ZRMBossStageData*>(stage) != nullptr;
}

bool ZRMStageData::isEventStage(const ZRMStageData* stage) {
    return dynamic_cast<const ZRMEventStageData*>(stage) != nullptr;
}

bool ZRMStageData::isOnlineStage(const ZRMStageData* stage) {
    return dynamic_cast<const ZRMOnlineStageData*>(stage) != nullptr;
}
