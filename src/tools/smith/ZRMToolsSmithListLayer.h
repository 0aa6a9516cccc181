#pragma once

#include "app/ui/ScreenView.h"

class ZRMSmithData;
class ZRMToolsSmithListLayer;

class ZRMToolsSmithListLayerDelegate {
public:
    virtual void onSmithCell(ZRMToolsSmithListLayer* /*list*/, ZRMSmithData* /*smith*/) {}

protected:
    ~ZRMToolsSmithListLayerDelegate() = default;
};

/// The smiths to choose from, in the server's order. It takes the place of the tool grid.
class ZRMToolsSmithListLayer : public ScreenView {
public:
    static ZRMToolsSmithListLayer* create() { return make<ZRMToolsSmithListLayer>(); }
    bool init() override;

    void setDelegate(ZRMToolsSmithListLayerDelegate* delegate) { m_delegate = delegate; }

private:
    void onButtonTap(TVLButtonView* button) override;

    ZRMToolsSmithListLayerDelegate* m_delegate = nullptr;
};
