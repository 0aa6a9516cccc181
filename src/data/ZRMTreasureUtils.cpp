/*
 * Answers questions about treasures from the event's id range and from the state of the stages.
 */
#include "data/ZRMTreasureUtils.h"

#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageUtils.h"

bool ZRMTreasureUtils::isEventTreasure(int id) {
    const auto* info = ZRMStageEventManager::sharedManager();
    // Both ends belong to the range.
    return info->treasureeventidstart <= id && id <= info->treasureeventidend;
}

ZRMStageData* ZRMTreasureUtils::getStageWithTreasureCategory(int categoryId) {
    return ZRMStageUtils::getStageWithCategory(categoryId);
}

bool ZRMTreasureUtils::isShowCategoryName(int categoryId) {
    // Asked first, so that an event category shows its name without any look at a stage.
    if (ZRMStageUtils::isCategoryEvent(categoryId)) return true;
    const ZRMStageData* stage = getStageWithTreasureCategory(categoryId);
    return stage && ZRMStageUtils::getStageShowType(stage->id) == ZRMStageShowType::Playable;
}
