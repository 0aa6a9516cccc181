#pragma once

#include "app/ui/ServerCaller.h"
#include "tools/gacha/GachaStage.h"

class ZRMGachaPrepareLayer;

enum class ZRMGachaPrepareLayerEvent { DrawAccepted = 1, StatusReloaded = 3, StartAnimation = 4, BuyPressed = 5 };

class ZRMGachaPrepareLayerDelegate {
public:
    /// `StartAnimation` comes with the loading overlay still up, for the listener to lower.
    virtual void onEventGachaPrepareLayer(ZRMGachaPrepareLayer* /*layer*/, ZRMGachaPrepareLayerEvent /*event*/) {}

protected:
    ~ZRMGachaPrepareLayerDelegate() = default;
};

/// The gacha's first stage: what a draw costs, how many the player can pay for, and the button that draws or else leads
/// to the shop. The server takes the price, so a draw is followed by a reload of the status and the tool box.
class ZRMGachaPrepareLayer : public GachaStage {
public:
    static constexpr int Price = 5;

    static ZRMGachaPrepareLayer* create() { return make<ZRMGachaPrepareLayer>(); }
    bool init() override;

    void setDelegate(ZRMGachaPrepareLayerDelegate* delegate) { m_delegate = delegate; }
    static bool isEnableGacha();

private:
    enum Tag { Container = 1, Panel, Barrel, Note, PriceText, CountText, DrawsText, StabButton, BuyButton, Alert };

    void showOffer();
    void onTap(int tag) override;
    void onGacha();
    void onGachaComp(const Json& answer);
    void startAnimation();
    void showUnreadableDraw();
    void report(ZRMGachaPrepareLayerEvent event);

    ZRMGachaPrepareLayerDelegate* m_delegate = nullptr;
    ServerCaller m_server{this, {.tag = Alert}};
};
