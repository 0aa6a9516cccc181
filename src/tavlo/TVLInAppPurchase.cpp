/*
 * Passes purchase requests to the activity and its results to a single static listener.
 * `successGPlay` and `failureGPlay` bring the outcome back; without a listener it is dropped, so
 * one must be added before buying.
 */
#include "tavlo/TVLInAppPurchase.h"

#include "tavlo/TVLLocalizedString.h"
#include "tavlo/TavloActivity.h"

namespace Tavlo {

TVLInAppPurchaseManagerDelegate* TVLInAppPurchase::m_delegate = nullptr;

void TVLInAppPurchase::addTransactionObserver(TVLInAppPurchaseManagerDelegate* listener) {
    // The listener is set first, since the activity may deliver waiting results once it is told.
    m_delegate = listener;
    callActivity("addTransactionObserver");
}

void TVLInAppPurchase::removeTransactionObserver(const TVLInAppPurchaseManagerDelegate* listener) {
    // A newer listener may have taken over already, and the old one's destructor must not remove
    // it.
    if (m_delegate == listener) m_delegate = nullptr;
}

bool TVLInAppPurchase::canMakePayments() {
    return callActivity<bool>("canMakePayments").value_or(false);
}

// A replay skips the payment check and reaches the listener before this call returns. If the
// activity gives no record, the listener gets empty texts.
void TVLInAppPurchase::buyItem(const std::string& productId, bool consumable, bool replay) {
    if (replay) {
        const std::string data = getPurchaseData(productId);
        successGPlay(data, getPurchaseSignature(productId));
    } else if (canMakePayments()) {
        callActivity("buyItem", productId, consumable, replay);
    } else if (m_delegate) {
        m_delegate->didEndAlert(TVLLocalizedString::getStringForKey("message_purchase_unavailable"));
    }
}

// The product id is not used; this only tells the listener that the transaction has ended.
void TVLInAppPurchase::completeTransaction(const std::string&) {
    if (m_delegate) m_delegate->didEndTransactionGPlay();
}

bool TVLInAppPurchase::getIsPurchase(const std::string& productId) {
    return callActivity<bool>("getIsPurchase", productId).value_or(false);
}

std::string TVLInAppPurchase::getPurchaseData(const std::string& productId) {
    return callActivity<std::string>("getPurchaseData", productId).value_or("");
}

std::string TVLInAppPurchase::getPurchaseSignature(const std::string& productId) {
    return callActivity<std::string>("getPurchaseSignature", productId).value_or("");
}

void TVLInAppPurchase::successGPlay(const std::string& data, const std::string& signature) {
    if (m_delegate) m_delegate->didEndPurchaseGPlay(data, signature);
}

void TVLInAppPurchase::failureGPlay(int code) {
    if (m_delegate) m_delegate->didEndFailedGPlay(code);
}

} // namespace Tavlo
