// The hub's part in the gacha: it keeps its bars in step with the draw.

#include "scenes/ZRMMenuScene.h"

void ZRMMenuScene::onEventGachaLayer(ZRMGachaLayer* /*screen*/, ZRMGachaLayerEvent event) {
    switch (event) {
    case ZRMGachaLayerEvent::HideTabBar: return tabBar()->hide();
    case ZRMGachaLayerEvent::ShowTabBar: return tabBar()->show();
    case ZRMGachaLayerEvent::StatusChanged: return onMenuStatusUpdate();
    case ZRMGachaLayerEvent::OpenShop: return onMKShop();
    }
}
