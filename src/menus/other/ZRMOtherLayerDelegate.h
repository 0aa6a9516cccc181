#pragma once

class ZRMOtherLayer;

enum class ZRMOtherLayerEvent { HowToPlay = 1, Glossary, WebPageWillOpen, WebPageClosed, PresentsChanged };

/// What the other screen asks of the hub.
class ZRMOtherLayerDelegate {
public:
    virtual void onEventOtherLayer(ZRMOtherLayer* /*screen*/, ZRMOtherLayerEvent /*event*/) {}

protected:
    ~ZRMOtherLayerDelegate() = default;
};
