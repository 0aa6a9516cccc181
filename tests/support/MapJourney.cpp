/*
 * Steers the map by touch, reading the scene graph to find out where things are and when they
 * rest. The steps build on one another: `challengeStage` opens the stage, which opens its area,
 * which goes by way of the overview unless that area is open already. Each step waits for the
 * icons to land before it looks for one, since their positions count only once nothing moves. What
 * cannot be found or reached ends in a `DriveError`.
 */
#include "tests/support/MapJourney.h"

#include "data/ZRMBossStageManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageOnlineManager.h"
#include "engine/scene/Director.h"
#include "map/ZRMMapLayer.h"
#include "scenes/ZRMMenuScene.h"

namespace {

TVLScrollView* chart() {
    auto* map = Director::shared().runningScene()->child<ZRMMenuScene>(0)->homeScreen<ZRMMapLayer>();
    if (!map) throw DriveError("The map is not on show");
    return map->child<TVLScrollView>(ZRMMapLayer::ScrollViewTag);
}

/// Those out of sight too.
template <class Icon>
std::vector<Icon*> iconsOnChart() {
    std::vector<Icon*> icons;
    for (Node* view : chart()->m_pView->children()) {
        for (Node* child : view->children()) {
            if (auto* icon = dynamic_cast<Icon*>(child)) icons.push_back(icon);
        }
    }
    return icons;
}

// Asks the families in this order, and the first that knows the id decides the area.
int areaOfStage(int stageId) {
    const ZRMStageManager* families[]{ZRMStageManager::sharedManager(), ZRMBossStageManager::sharedManager(),
                                      ZRMStageOnlineManager::sharedManager(), ZRMStageEventManager::sharedManager()};
    for (const ZRMStageManager* family : families) {
        if (const ZRMStageData* stage = family->getStage(stageId)) return stage->area;
    }
    throw DriveError("There is no stage " + std::to_string(stageId));
}

// Zero stands for the overview, where no area is selected.
int openAreaId() {
    const ZRMAreaData* area = ZRMStageManager::sharedManager()->getSelectArea();
    return area ? area->id : 0;
}

} // namespace

ZRMMapLayer* MapJourney::map() {
    return hub()->homeScreen<ZRMMapLayer>();
}

template <class Icon>
void MapJourney::untilLanded() {
    const auto haveLanded = [] {
        const std::vector<Icon*> icons = iconsOnChart<Icon>();
        // No icons at all would pass `none_of`, so the emptiness check keeps a map that is still
        // being filled from counting as landed.
        return !icons.empty() && std::ranges::none_of(icons, &Node::hasActions) && chart()->getSpeed() == Vec2{};
    };
    until(haveLanded, "the map's icons to land");
}

void MapJourney::showOverview() {
    if (openAreaId() != 0) tap("zrm_r_common_btn_return_waku");
    untilLanded<ZRMMapAreaIconLayer>();
}

// Pulls the chart from its middle, at most 110 units each way at a time, until the icon's centre
// lies in the clear part of the window. With a window 480 high, that part reaches from 70 to 350.
void MapJourney::dragIntoSight(const Node* icon) {
    constexpr float Reach = 110;
    constexpr int MostDrags = 8;
    const Vec2 middle = chart()->worldFrame().centre();
    const Rect clear{20, 70, 280, windowSize().height - 200}; // of the bars and the title
    for (int drags = 0; !clear.contains(icon->worldFrame().centre()); ++drags) {
        if (drags == MostDrags) throw DriveError("The icon cannot be dragged into sight");
        const Vec2 way = middle - icon->worldFrame().centre();
        const Vec2 offset = chart()->getViewOffset();
        const Vec2 farthest{chart()->width() - chart()->getViewSize().width, chart()->topOffset().y};
        // The pull also stops at the chart's edges, keeping the offset between `farthest` and
        // zero. With an offset of -50, a farthest of -100 and an icon 300 to the right, `way.x` is
        // -300 and the pull is -50, not -110.
        const Vec2 pull{std::clamp(way.x, std::max(-Reach, farthest.x - offset.x), std::min(Reach, -offset.x)),
                        std::clamp(way.y, std::max(-Reach, farthest.y - offset.y), std::min(Reach, -offset.y))};
        drag(middle, middle + pull);
        // The next round measures the icon and the offset afresh, which would mislead while the
        // chart still glides.
        until([] { return chart()->getSpeed() == Vec2{}; }, "the chart to rest");
    }
}

void MapJourney::tapArea(int areaId) {
    showOverview();
    const Node* icon = map()->getAreaIconByAreaID(areaId);
    if (!icon) throw DriveError("The map does not show area " + std::to_string(areaId));
    dragIntoSight(icon);
    tap(icon);
}

void MapJourney::openArea(int areaId) {
    // When the area is open already there is nothing to tap, but its stages may still be landing,
    // so the wait follows in both cases.
    if (openAreaId() != areaId) tapArea(areaId);
    untilLanded<ZRMMapStageIconLayer>();
}

void MapJourney::openStage(int stageId) {
    openArea(areaOfStage(stageId));
    const auto icons = iconsOnChart<ZRMMapStageIconLayer>();
    const auto icon = std::ranges::find(icons, stageId, [](auto* each) { return each->getStage()->id; });
    if (icon == icons.end()) throw DriveError("The area does not show stage " + std::to_string(stageId));
    dragIntoSight(*icon);
    tap(*icon);
    wait(0.4f);
}

void MapJourney::challengeStage(int stageId) {
    openStage(stageId);
    tap(lookFor("zrm_r_main_btn_battle.png").at(0).node);
}

std::vector<int> MapJourney::shownStages() {
    std::vector<int> ids;
    for (const ZRMMapStageIconLayer* icon : iconsOnChart<ZRMMapStageIconLayer>()) ids.push_back(icon->getStage()->id);
    return ids;
}
