#pragma once

class ZRMOperaterLayer;

enum class ZRMOperaterLayerEvent { WebPageWillOpen = 1, WebPageClosed, PresentsReceived };

/// What the operator screen asks of the hub.
class ZRMOperaterLayerDelegate {
public:
    virtual void onEventOperaterLayer(ZRMOperaterLayer* /*screen*/, ZRMOperaterLayerEvent /*event*/) {}

protected:
    ~ZRMOperaterLayerDelegate() = default;
};
