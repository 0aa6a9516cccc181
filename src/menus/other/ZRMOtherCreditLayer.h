#pragma once

#include "app/ui/ScreenView.h"
#include "menus/other/CompanyLinks.h"

class ZRMOtherCreditLayer;

enum class ZRMOtherCreditLayerEvent { Return = 1 };

class ZRMOtherCreditLayerDelegate {
public:
    virtual void onEventOtherCreditLayer(ZRMOtherCreditLayer* /*page*/, ZRMOtherCreditLayerEvent /*event*/) {}

protected:
    ~ZRMOtherCreditLayerDelegate() = default;
};

/// The credits page: the logos of the publisher and the developer, which lead to their web sites, the game's version
/// and the player's ID.
class ZRMOtherCreditLayer : public ScreenView, public CompanyLinks {
public:
    static ZRMOtherCreditLayer* create() { return make<ZRMOtherCreditLayer>(); }
    bool init() override;

    void setDelegate(ZRMOtherCreditLayerDelegate* listener) { m_delegate = listener; }

private:
    enum Tag { Panel = 1, Version, PlayerId, Publisher, Developer, Return };

    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }

    ZRMOtherCreditLayerDelegate* m_delegate = nullptr;
};
