/*
 * Works out every answer from the managers at the time of the call and stores nothing. The
 * treasure leads to the stage, the stage to its area and to the next stage, and a null at one step
 * is passed on as null. Whether the treasure belongs to an event decides which set of lookups is
 * used.
 */
#include "battle_ui/results/BattleSpoils.h"

#include "battle/ZRMBattleManagerHelper.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageUtils.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMStatusUtils.h"
#include "data/rules/Saturate.h"

namespace spoils {
namespace {

bool isOfEvent() {
    return treasure() && treasure()->isEventTreasure();
}

} // namespace

ZRMTreasureData* treasure() {
    return ZRMBattleManagerHelper::getManager()->getTreasure();
}

const Array<ZRMToolData>& tools() {
    return ZRMBattleManagerHelper::getManager()->getTools();
}

Change level() {
    const auto exp = static_cast<std::int32_t>(ZRMStatusManager::sharedManager()->getexp());
    // The stored experience already includes the treasure's. With 1200 now and 200 gained, the
    // levels for 1000 and 1200 are compared; without a treasure both are the same. The subtraction
    // is done in 64 bits and then saturated, so it cannot overflow.
    const std::int64_t gained = treasure() ? treasure()->exp : 0;
    return {ZRMStatusUtils::getLevelWithExp(rules::saturate(exp - gained)), ZRMStatusUtils::getLevelWithExp(exp)};
}

Change rate() {
    return {ZRMBattleOnlineManager::sharedManager()->getSelfRateBeforeBattle(),
            ZRMStatusManager::sharedManager()->getRate()};
}

ZRMStageData* stage() {
    if (!treasure()) return nullptr;
    const int category = treasure()->category;
    return isOfEvent() ? ZRMStageUtils::getStageWithCategoryEvent(category)
                       : ZRMStageUtils::getStageWithCategory(category);
}

ZRMAreaData* area() {
    const ZRMStageData* played = stage();
    if (!played) return nullptr;
    return isOfEvent() ? ZRMStageEventManager::sharedManager()->getArea(played->area)
                       : ZRMStageManager::sharedManager()->getArea(played->area);
}

bool isFirstClear() {
    return treasure() && treasure()->rare && treasure()->count == 1;
}

ZRMStageData* nextStage() {
    const ZRMStageData* played = stage();
    if (!played) return nullptr;
    return isOfEvent() ? ZRMStageUtils::getStageNextEvent(played->id) : ZRMStageUtils::getStageNext(played->id);
}

ZRMAreaData* nextArea() {
    const ZRMStageData* next = isOfEvent() ? nullptr : nextStage();
    // A next stage exists only if stage() does, so stage() needs no check of its own here.
    return next && next->area != stage()->area ? ZRMStageManager::sharedManager()->getArea(next->area) : nullptr;
}

} // namespace spoils
