// The hub as the host of the map.

#include "scenes/ZRMMenuScene.h"

#include "map/ZRMMapLayer.h"

// Leads from a treasure stage to its category and passes requests on to the map. The menu type and
// category are set before the change of screen, because createTreasureCategoryScreen reads the
// category. The other methods do nothing while the map is not the home screen.
void ZRMMenuScene::onEventMapSelectStageTreasure(ZRMMapLayer* /*map*/, ZRMStageData* stage) {
    ZRMMenuManager::sharedManager()->setNowMenuType(ZRMMenuTypeTreasureCategory);
    ZRMMenuManager::sharedManager()->setTreasureCategoryId(stage->category);
    changeMainLayerStart();
    tabBar()->updateIcon();
}

void ZRMMenuScene::focusMapArea(int areaId) {
    auto* map = homeScreen<ZRMMapLayer>();
    ZRMMapAreaIconLayer* icon = map ? map->getAreaIconByAreaID(areaId) : nullptr;
    // Also ends here when the map has no icon for the area.
    if (!icon) return;
    map->scrollToEventArea(icon);
    icon->highLight();
}

void ZRMMenuScene::startMapLayerDemonstration() {
    if (auto* map = homeScreen<ZRMMapLayer>()) map->startDemonstration();
}

void ZRMMenuScene::stopMapLayerDemonstration() {
    if (auto* map = homeScreen<ZRMMapLayer>()) map->stopDemonstration();
}

void ZRMMenuScene::mapLayerInit() {
    if (auto* map = homeScreen<ZRMMapLayer>()) map->init();
}
