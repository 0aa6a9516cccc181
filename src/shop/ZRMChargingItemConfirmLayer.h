#pragma once

#include "app/ui/PromptFrame.h"
#include "data/ZRMChargingItemObject.h"
#include "shop/ZRMInAppPurchaseManager.h"

class ZRMChargingItemConfirmLayer;

enum class ZRMChargingItemConfirmEventType {
    Cancel = 1,
    Buy,
    /// Refused by the server, or failed or cancelled in the store.
    Failed,
    /// Paid for, but not confirmed by the server.
    ReportFailed,
    Restored,
    StoreUnavailable,
    Completed,
};

class ZRMChargingItemConfirmLayerDelegate {
public:
    virtual void onEventChargingItemConfirm(ZRMChargingItemConfirmLayer* /*dialog*/,
                                            ZRMChargingItemConfirmEventType /*event*/) {}

protected:
    ~ZRMChargingItemConfirmLayerDelegate() = default;
};

/// Asks whether to buy a pack. For as long as it lives it is the purchase manager's listener: it opens the store once
/// the server allows the pack, and turns every other result into one event for the shop.
class ZRMChargingItemConfirmLayer : public PromptFrame, public ZRMInAppPurchaseManagerForUIDelegate {
public:
    /// Null without a pack.
    static ZRMChargingItemConfirmLayer* create(ZRMChargingItemObject* pack) {
        return make<ZRMChargingItemConfirmLayer>(pack);
    }
    bool init(ZRMChargingItemObject* pack);
    ~ZRMChargingItemConfirmLayer() override { ZRMInAppPurchaseManager::removeDelegate(this); }

    void setDelegate(ZRMChargingItemConfirmLayerDelegate* listener) { m_delegate = listener; }
    ZRMChargingItemObject* getChargingItem() const { return m_pack; }

private:
    using Event = ZRMChargingItemConfirmEventType;
    enum Tag { Message = 102, BuyButton, CancelButton };

    void onTap(int tag) override { send(tag == BuyButton ? Event::Buy : Event::Cancel); }

    void didEndCheckedForUI(ZRMInAppPurchaseManagerCheckType result) override;
    void didEndRestoreForUI() override { send(Event::Restored); }
    void didEndFailedForUI(int /*code*/) override { send(Event::Failed); }
    void didEndFailedGPlayForUI(int /*code*/) override { send(Event::Failed); }
    void didEndFailedRetryForUI(ZRMInAppPurchaseManagerRetryPurchaseData*) override { send(Event::ReportFailed); }
    void didEndAlertForUI() override { send(Event::StoreUnavailable); }
    void didEndTransactionForUI() override { send(Event::Completed); }
    void didEndTransactionGPlayForUI() override { send(Event::Completed); }

    void send(Event event);

    Ref<ZRMChargingItemObject> m_pack;
    ZRMChargingItemConfirmLayerDelegate* m_delegate = nullptr;
};
