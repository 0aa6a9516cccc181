#pragma once

#include "tools/smith/SmithPopup.h"

class ZRMToolsSmithSelectDetailLayer;

enum class ZRMToolsSmithSelectDetailEventType { Close = 1, ChooseMaterial = 2, ChooseSmith = 3 };

class ZRMToolsSmithSelectDetailLayerDelegate {
public:
    virtual void onEventToolsSmithSelect(ZRMToolsSmithSelectDetailLayer* /*popup*/,
                                         ZRMToolsSmithSelectDetailEventType /*event*/) {}
    virtual void onEventToolsSmithSelectOnToolIcon(ZRMToolsSmithSelectDetailLayer* /*popup*/,
                                                   ZRMToolsDetailCellLayer* /*row*/) {}

protected:
    ~ZRMToolsSmithSelectDetailLayerDelegate() = default;
};

/// The first step of strengthening: shows the base and leads on to the choice of a material or, once there is one, of a
/// smith.
class ZRMToolsSmithSelectDetailLayer : public SmithPopup {
public:
    static ZRMToolsSmithSelectDetailLayer* create() { return make<ZRMToolsSmithSelectDetailLayer>(); }
    bool init() override;

    void setDelegate(ZRMToolsSmithSelectDetailLayerDelegate* delegate) { m_delegate = delegate; }

    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) override;

private:
    void onTap(int tag) override;

    ZRMToolsSmithSelectDetailLayerDelegate* m_delegate = nullptr;
};
