/*
 * Asks the player to confirm a pack, and passes taps and purchase results to the delegate through
 * send. init makes the dialog the purchase manager's listener, so the server's verdict arrives in
 * didEndCheckedForUI, which opens the store or reports a failure.
 */
#include "shop/ZRMChargingItemConfirmLayer.h"

bool ZRMChargingItemConfirmLayer::init(ZRMChargingItemObject* pack) {
    if (!pack) return false;
    m_pack = pack;
    ZRMInAppPurchaseManager::getInstance()->setDelegate(this);

    initWithChoices("zrm_r_mkshop_charge", {"zrm_r_mkshop_charge_use_button", BuyButton},
                    {"zrm_r_ready_charge_use_bottun_2", CancelButton});
    const TextStyle style{.box = {200, 70}, .align = TextAlign::Centre, .color = Color::Black};
    addToPanel(messageLabel(pack->createConfirmMessage(), 13, style), Message, panelCentre());
    return true;
}

void ZRMChargingItemConfirmLayer::didEndCheckedForUI(ZRMInAppPurchaseManagerCheckType result) {
    // Any verdict but Allowed becomes a Failed event; the code itself is dropped there.
    if (result != ZRMInAppPurchaseManagerCheckType::Allowed) return didEndFailedForUI(static_cast<int>(result));
    TVLInAppPurchase::buyItem(m_pack->getProductID()->getData(), /*consumable=*/true, /*replay=*/false);
}

void ZRMChargingItemConfirmLayer::send(Event event) {
    if (m_delegate) m_delegate->onEventChargingItemConfirm(this, event);
}
