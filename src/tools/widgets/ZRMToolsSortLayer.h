#pragma once

#include "data/ZRMToolsSortType.h"
#include "tools/widgets/ToolPopup.h"

class ZRMToolsSortLayer;

class ZRMToolsSortLayerDelegate {
public:
    /// The choice is `None` for the close button.
    virtual void onEventToolsSort(ZRMToolsSortLayer* /*popup*/, ZRMToolsSortType /*choice*/) {}

protected:
    ~ZRMToolsSortLayerDelegate() = default;
};

/// The popup that asks in which order to show the tool box. Its listener closes it and applies the order.
class ZRMToolsSortLayer : public ToolPopup {
public:
    static ZRMToolsSortLayer* create() { return make<ZRMToolsSortLayer>(); }
    bool init() override;

    void setDelegate(ZRMToolsSortLayerDelegate* delegate) { m_delegate = delegate; }

    /// The picture of the button that opens this popup, which names the tool box's present order.
    static std::string openingButtonFile();

private:
    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return m_delegate ? TapSound::Before : TapSound::None; }

    ZRMToolsSortLayerDelegate* m_delegate = nullptr;
};
