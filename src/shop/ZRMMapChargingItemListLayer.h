#pragma once

#include "app/ZRMAlertLayer.h"
#include "app/ui/ServerCaller.h"
#include "data/ZRMMenuManager.h"
#include "shop/ZRMChargingItemCellLayer.h"
#include "shop/ZRMChargingItemConfirmLayer.h"

class ZRMMapChargingItemListLayer;

enum class ZRMMapChargingItemListLayerEvent {
    Return = 0,
    /// The knives just bought are in the player's status.
    StatusReloaded,
    SuccessAlertClosed,
};

class ZRMMapChargingItemListLayerDelegate {
public:
    /// `returnType` is the shop's `getTypeFrom` with the event `Return`, and 0 with the others.
    virtual void onEventChargingItemListLayer(ZRMMapChargingItemListLayer* /*shop*/,
                                              ZRMMapChargingItemListLayerEvent /*event*/, ZRMMenuType /*returnType*/) {}

protected:
    ~ZRMMapChargingItemListLayerDelegate() = default;
};

/// The magic-knife shop, a home screen of the hub that a lost battle shows too. It lists the packs, and keeps the
/// loading overlay up from the player's "buy" until an alert tells how the purchase went.
class ZRMMapChargingItemListLayer : public ScreenView,
                                    public ZRMAlertLayerDelegate,
                                    public ZRMChargingItemCellLayerDelegate,
                                    public ZRMChargingItemConfirmLayerDelegate {
public:
    enum AlertTag { SuccessAlert = 6, FailureAlert };

    static ZRMMapChargingItemListLayer* create() { return make<ZRMMapChargingItemListLayer>(); }
    bool init() override;

    void setDelegate(ZRMMapChargingItemListLayerDelegate* listener) { m_delegate = listener; }
    /// The screen that the return button leads back to.
    ZRMMenuType getTypeFrom() const { return m_typeFrom; }
    void setTypeFrom(ZRMMenuType type) { m_typeFrom = type; }

private:
    using Event = ZRMMapChargingItemListLayerEvent;
    enum Tag { TouchSink, Background, Title, List, UpArrow, DownArrow, ReturnButton, Alert = 8, Confirmation };

    void addList(float top);

    void onTap(int tag) override;
    void chargingItemCellReceiveButtonPressed(ZRMChargingItemObject* pack) override;
    void onEventChargingItemConfirm(ZRMChargingItemConfirmLayer* dialog,
                                    ZRMChargingItemConfirmEventType event) override;
    void onButtonAlert(ZRMAlertLayer* alert, int index) override;

    void reloadStatus();
    bool onReloadProblem(const CallOutcome& outcome);
    void closeConfirmation();
    void showOutcome(AlertTag outcome, float delay);
    void setWaiting(bool waiting);
    void send(Event event, ZRMMenuType returnType = {});

    ZRMMapChargingItemListLayerDelegate* m_delegate = nullptr;
    ZRMMenuType m_typeFrom{};
    ServerCaller m_server{this, {.tag = Alert}};
    bool m_waiting = false;
};
