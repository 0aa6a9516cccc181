#pragma once

class ZRMGachaLayer;

enum class ZRMGachaLayerEvent { HideTabBar = 1, ShowTabBar = 2, StatusChanged = 3, OpenShop = 4 };

/// What the gacha screen asks of the hub.
class ZRMGachaLayerDelegate {
public:
    virtual void onEventGachaLayer(ZRMGachaLayer* /*layer*/, ZRMGachaLayerEvent /*event*/) {}

protected:
    ~ZRMGachaLayerDelegate() = default;
};
