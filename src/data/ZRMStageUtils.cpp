/*
 * Works out which stages and areas are cleared, open or locked. Nothing is stored: the answers are
 * derived on call from the loaded stages and, for progress, from the player's treasure counts.
 * Progress holds the rules once, and the public functions run them on either the normal or the
 * event manager. Stages, categories and treasures should therefore be loaded before asking.
 */
#include "data/ZRMStageUtils.h"

#include "data/ZRMStageEventManager.h"
#include "data/ZRMTreasureManager.h"

namespace {

/// The rules, on the stages of one family.
class Progress {
public:
    // Keeps a reference to the manager, so a Progress must not outlive it; the functions below
    // build one for each call.
    explicit Progress(const ZRMStageManager* family) : m_family(*family) {}

    bool isCleared(int stageId) const {
        const auto* treasures = ZRMTreasureManager::sharedManager();
        const ZRMStageData* stage = m_family.getStage(stageId);
        const ZRMTreasureCategoryData* category = stage ? treasures->getCategoryData(stage->category) : nullptr;
        const ZRMTreasureData* rare = category ? treasures->getTreasureData(category->rareTreasureId) : nullptr;
        // A stage is cleared once its category's rare treasure is owned. If the stage, category or
        // treasure cannot be found, it counts as cleared, so a gap in the data does not lock what
        // comes after it.
        return !rare || rare->count != 0;
    }

    ZRMStageData* stageBefore(int stageId) const {
        const ZRMStageData* stage = m_family.getStage(stageId);
        // A condition of 0 normally finds no stage and gives null, which stageState takes as
        // nothing to clear first.
        return stage ? m_family.getStage(stage->stagecondition) : nullptr;
    }

    ZRMStageShowType stageState(int stageId) const {
        const ZRMStageData* before = stageBefore(stageId);
        return !before || isCleared(before->id) ? ZRMStageShowType::Playable : ZRMStageShowType::Locked;
    }

    // The member pointer lets one search serve both the condition and the category. If several
    // stages match, the one loaded first is returned.
    ZRMStageData* firstStageWith(int ZRMStageData::*field, int value) const {
        for (ZRMStageData* stage : m_family.getStages()) {
            if (stage->*field == value) return stage;
        }
        return nullptr;
    }

    ZRMAreaData* areaBefore(int areaId) const {
        for (ZRMStageData* stage : m_family.getStages()) {
            const ZRMStageData* before = stage->area == areaId ? stageBefore(stage->id) : nullptr;
            // Conditions inside the same area are passed over, as only one that points to another
            // area tells where this area is entered from.
            if (before && before->area != areaId) return m_family.getArea(before->area);
        }
        return nullptr;
    }

    /// Only an open area announces the next, so one step back is enough, also where areas lead into each other.
    ZRMAreaShowType areaState(const ZRMAreaData* area) const {
        const ZRMAreaShowType state = ownState(area);
        // Say stage 21 of area 2 requires stage 15 of area 1. While 15 is playable but not
        // cleared, area 1 is Open and area 2, with 21 locked, is Hidden by itself, so it is shown
        // as a silhouette.
        const bool announced =
            area && state == ZRMAreaShowType::Hidden && ownState(areaBefore(area->id)) == ZRMAreaShowType::Open;
        return announced ? ZRMAreaShowType::Silhouette : state;
    }

private:
    ZRMAreaShowType ownState(const ZRMAreaData* area) const {
        using enum ZRMAreaShowType;
        if (!area) return Hidden;
        if (area->isOnline) return Online;
        if (area->isShop) return Shop;
        if (area->isBoss) return Boss;
        if (area->isEvent) return Event;

        ZRMAreaShowType state = Hidden;
        for (ZRMStageData* stage : m_family.getStages()) {
            // Locked stages do not count: an area with one cleared and one locked stage is
            // Cleared, and an area with nothing but locked stages stays Hidden.
            if (stage->area != area->id || stageState(stage->id) == ZRMStageShowType::Locked) continue;
            // One playable stage still to be cleared settles it, whatever the others are.
            if (!isCleared(stage->id)) return Open;
            state = Cleared;
        }
        return state;
    }

    const ZRMStageManager& m_family;
};

Progress normal() {
    return Progress(ZRMStageManager::sharedManager());
}

Progress event() {
    return Progress(ZRMStageEventManager::sharedManager());
}

} // namespace

bool ZRMStageUtils::isClearStage(int stageId) {
    return normal().isCleared(stageId);
}

ZRMStageShowType ZRMStageUtils::getStageShowType(int stageId) {
    return normal().stageState(stageId);
}

ZRMStageData* ZRMStageUtils::getStagePrev(int stageId) {
    return normal().stageBefore(stageId);
}

ZRMStageData* ZRMStageUtils::getStageNext(int stageId) {
    // The next stage is the one that names this stage as its condition; where several do, the
    // first loaded is given.
    return normal().firstStageWith(&ZRMStageData::stagecondition, stageId);
}

ZRMStageData* ZRMStageUtils::getStageWithCategory(int categoryId) {
    return normal().firstStageWith(&ZRMStageData::category, categoryId);
}

ZRMAreaData* ZRMStageUtils::getAreaPrev(int areaId) {
    return normal().areaBefore(areaId);
}

ZRMAreaShowType ZRMStageUtils::getAreaShowType(const ZRMAreaData* area) {
    return normal().areaState(area);
}

bool ZRMStageUtils::isClearStageEvent(int stageId) {
    return event().isCleared(stageId);
}

ZRMStageShowType ZRMStageUtils::getStageShowTypeEvent(int stageId) {
    return event().stageState(stageId);
}

ZRMStageData* ZRMStageUtils::getStagePrevEvent(int stageId) {
    return event().stageBefore(stageId);
}

ZRMStageData* ZRMStageUtils::getStageNextEvent(int stageId) {
    return event().firstStageWith(&ZRMStageData::stagecondition, stageId);
}

ZRMStageData* ZRMStageUtils::getStageWithCategoryEvent(int categoryId) {
    return event().firstStageWith(&ZRMStageData::category, categoryId);
}

ZRMAreaData* ZRMStageUtils::getAreaPrevEvent(int areaId) {
    return event().areaBefore(areaId);
}

ZRMAreaShowType ZRMStageUtils::getAreaShowTypeEvent(const ZRMAreaData* area) {
    return event().areaState(area);
}

bool ZRMStageUtils::isCategoryEvent(int categoryId) {
    const auto* info = ZRMStageEventManager::sharedManager();
    // Both ends count: with a range of 50 to 59, categories 50 and 59 are event ones and 60 is
    // not. Before any event info is loaded both ends are 0, so only category 0 would match.
    return info->treasureeventcategoryidstart <= categoryId && categoryId <= info->treasureeventcategoryidend;
}
