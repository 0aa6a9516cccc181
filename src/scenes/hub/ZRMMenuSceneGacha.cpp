// The hub's part in the gacha: it keeps its bars in step with the draw.

#include "scenes/ZRMMenuScene.h"

#include "tools/gacha/ZRMGachaLayer.h"

Node* ZRMMenuScene::createGacha() {
    ZRMGachaLayer* screen = ZRMGachaLayer::create();
    screen->setDelegate(this);
    return screen;
}

void ZRMMenuScene::onEventGachaLayer(ZRMGachaLayer* /*screen*/, ZRMGachaLayerEvent event) {
    switch (event) {
    case ZRMGachaLayerEvent::HideTabBar: return tabBar()->hide();
    case ZRMGachaLayerEvent::ShowTabBar: return tabBar()->show();
    case ZRMGachaLayerEvent::StatusChanged: return onMenuStatusUpdate();
    case ZRMGachaLayerEvent::OpenShop: return onMKShop();
    }
}
