#pragma once

#include "tools/gacha/GachaStage.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"

class ZRMGachaResultLayer;

enum class ZRMGachaResultLayerEvent { Closed = 1 };

class ZRMGachaResultLayerDelegate {
public:
    virtual void onEventGachaResultLayer(ZRMGachaResultLayer* /*layer*/, ZRMGachaResultLayerEvent /*event*/) {}

protected:
    ~ZRMGachaResultLayerDelegate() = default;
};

/// The gacha's last stage: the won tool in its detail popup. Closing it frees the memory that the show took.
class ZRMGachaResultLayer : public GachaStage, public ZRMToolsDetailLayerDelegate {
public:
    /// Null without a draw.
    static ZRMGachaResultLayer* create(ZRMGachaToolData* draw) { return make<ZRMGachaResultLayer>(draw); }
    using GachaStage::init;
    bool init(ZRMGachaToolData* draw);

    void setDelegate(ZRMGachaResultLayerDelegate* delegate) { m_delegate = delegate; }

private:
    enum Tag { Popup = 1 };

    void onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) override;
    void unloadAnimation();
    void delegateCloseButtonPressed();

    ZRMGachaResultLayerDelegate* m_delegate = nullptr;
};
