#pragma once

#include "tools/widgets/ToolPopup.h"

class ZRMToolCellLayer;
class ZRMToolsSaleSelectDetailLayer;

enum class ZRMToolsSaleSelectDetailEventType { Close = 1, Sell = 2 };

class ZRMToolsSaleSelectDetailLayerDelegate {
public:
    virtual void onEventToolsSaleSelect(ZRMToolsSaleSelectDetailLayer* /*popup*/,
                                        ZRMToolsSaleSelectDetailEventType /*event*/) {}
    virtual void onEventToolsSaleSelectOnToolIcon(ZRMToolsSaleSelectDetailLayer* /*popup*/,
                                                  ZRMToolCellLayer* /*cell*/) {}

protected:
    ~ZRMToolsSaleSelectDetailLayerDelegate() = default;
};

/// Shows the tools picked for a sale, in the order of picking, and asks whether to sell them.
class ZRMToolsSaleSelectDetailLayer : public ToolPopup {
public:
    static ZRMToolsSaleSelectDetailLayer* create() { return make<ZRMToolsSaleSelectDetailLayer>(); }
    bool init() override;

    void setDelegate(ZRMToolsSaleSelectDetailLayerDelegate* delegate) { m_delegate = delegate; }

private:
    void onButtonTap(TVLButtonView* button) override;
    void addCells();

    ZRMToolsSaleSelectDetailLayerDelegate* m_delegate = nullptr;
};
