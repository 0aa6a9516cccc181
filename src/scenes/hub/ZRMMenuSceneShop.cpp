// Two home screens that other screens lead to: the shop, and the treasures of one category.

#include "scenes/ZRMMenuScene.h"

#include "data/ZRMTreasureManager.h"
#include "menus/treasure/ZRMTreasureLayer.h"

// Builds two home screens from what the menu manager remembers. The category id is read for the
// treasure screen before it is reset to 0, and the menu type becomes the plain treasure one, so
// the category applies to this one visit. The shop is told which menu came before it.
Node* ZRMMenuScene::createTreasureCategoryScreen() {
    ZRMMenuManager* menu = ZRMMenuManager::sharedManager();
    ZRMTreasureLayer* screen = ZRMTreasureLayer::create();
    screen->showCategory(ZRMTreasureManager::sharedManager()->getCategoryData(menu->getTreasureCategoryId()), false);
    menu->setNowMenuType(ZRMMenuTypeTreasure);
    menu->setTreasureCategoryId(0);
    return screen;
}

Node* ZRMMenuScene::createShop() {
    auto* shop = listenTo(ZRMMapChargingItemListLayer::create());
    shop->setTypeFrom(ZRMMenuManager::sharedManager()->getPrevMenuType());
    return shop;
}

void ZRMMenuScene::onEventChargingItemListLayer(ZRMMapChargingItemListLayer* /*shop*/,
                                                ZRMMapChargingItemListLayerEvent event, ZRMMenuType returnType) {
    // The return type matters for this event alone; a reloaded status only refreshes the hub.
    if (event == ZRMMapChargingItemListLayerEvent::Return) leaveFor(returnType);
    if (event == ZRMMapChargingItemListLayerEvent::StatusReloaded) onMenuStatusUpdate();
}
