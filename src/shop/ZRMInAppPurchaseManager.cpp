/*
 * Carries purchases between the store, the game server and the open screen. A paid or restored
 * purchase comes in through a store callback and goes through report, which remembers it in
 * m_retryData and sends it. The server's answer returns through apiDidFinish: a confirmation
 * completes the transaction, and a failure hands the remembered data to the delegate, which can
 * bring it back through retryPurchase. The delegate may be null, as when no shop is open, so calls
 * to it are guarded.
 */
#include "shop/ZRMInAppPurchaseManager.h"

#include "api/ZRMAPI.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Singleton.h"
#include "shop/PendingPurchase.h"
#include "tavlo/TVLLocalizedString.h"
#include "tavlo/TVLStringUtil.h"

namespace {

constexpr int DialogTag = 9999;

// Failure codes of a store that answers with receipts.
constexpr int NothingToRestore = 1009;
constexpr int SilentFailures[] = {1000, 1002, 1008};

std::string failureMessage(int code) {
    return TVLStringUtil::fill(TVLLocalizedString::getStringForKey("message_purchase_aborted"), code);
}

} // namespace

ZRMInAppPurchaseManager* ZRMInAppPurchaseManager::getInstance() {
    return Singleton<ZRMInAppPurchaseManager>::get();
}

ZRMInAppPurchaseManager::~ZRMInAppPurchaseManager() {
    // The store and the shared dialog may still hold this object, and would call it after its end.
    TVLInAppPurchase::removeTransactionObserver(this);
    TVLDialog::removeDelegate(this);
}

void ZRMInAppPurchaseManager::removeDelegate(const ZRMInAppPurchaseManagerForUIDelegate* listener) {
    ZRMInAppPurchaseManager* manager = Singleton<ZRMInAppPurchaseManager>::existing();
    // A new screen may have become the delegate before the old one is destroyed, so a listener
    // clears only its own entry. Without a manager there is nothing to clear.
    if (manager && manager->m_delegate == listener) manager->m_delegate = nullptr;
}

void ZRMInAppPurchaseManager::addTransactionObserver() {
    TVLInAppPurchase::addTransactionObserver(this);
}

// The game server

void ZRMInAppPurchaseManager::checkChargingItem(std::int64_t packIdentity) {
    // A pending purchase blocks a new one without asking the server, and the delegate then hears
    // the answer before this call returns.
    if (!PendingPurchase::load().exists()) {
        ZRMAPI::sharedInstance()->send(
            ZRMAPIRequest::create(api::chkChargingItemSelection, this, {{"id", packIdentity}}));
    } else if (m_delegate) {
        m_delegate->didEndCheckedForUI(CheckType::PurchasePending);
    }
}

void ZRMInAppPurchaseManager::apiOnChargingSelection(const std::string& receipt, const std::string& data,
                                                     const std::string& signature) {
    const api::Form form{{"receipt", receipt}, {"data", data}, {"signature", signature}};
    ZRMAPI::sharedInstance()->send(ZRMAPIRequest::create(api::onChargingSelection, this, form));
}

void ZRMInAppPurchaseManager::report(RetryData::Type type, const std::string& receipt, const std::string& data,
                                     const std::string& sign) {
    // A retry passes strings read from the object that is replaced here. They stay valid because
    // the getters return copies.
    m_retryData = RetryData::create();
    m_retryData->set(type, receipt, data, sign);
    apiOnChargingSelection(receipt, data, sign);
}

void ZRMInAppPurchaseManager::apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                           ZRMAPIResultType result) {
    // The two purchase answers are handed on together with their errors, because the screen needs
    // a result either way. A failed status load is dropped.
    if (request->is(api::chkChargingItemSelection)) {
        checkChargingItemSelectionCompleted(root, error);
    } else if (request->is(api::onChargingSelection)) {
        onChargingSelectionCompleted(root, error);
    } else if (request->is(api::getStatus) && result == ZRMAPIResultType::OK) {
        ZRMStatusManager::sharedManager()->loadStatus(root);
        ZRMStatusManager::sharedManager()->refresh();
    }
}

void ZRMInAppPurchaseManager::checkChargingItemSelectionCompleted(const Json& root, const ZRMAPIError* error) {
    if (m_delegate) m_delegate->didEndCheckedForUI(!error && api::isOK(root) ? CheckType::Allowed : CheckType::Refused);
}

void ZRMInAppPurchaseManager::onChargingSelectionCompleted(const Json& root, const ZRMAPIError* error) {
    // An answer that arrives without an error but does not confirm the purchase counts as a
    // failure too. The transaction is not completed, and m_retryData is kept for a retry.
    if (error || !PendingPurchase::isConfirmedBy(root)) {
        if (m_delegate) m_delegate->didEndFailedRetryForUI(m_retryData);
        return;
    }
    // The screen may still hold this object from a failed report. Once settled, it can no longer
    // start a retry.
    if (m_retryData) m_retryData->set(RetryData::Type::Settled, "", "", "");
    m_retryData.reset();
    TVLInAppPurchase::completeTransaction(root["tranid"].asString());
}

// Matches by content, not by pointer, so an object of an earlier purchase does nothing: with
// receipt A waiting, a retry of receipt B is ignored. A match runs the store callback again, which
// renews m_retryData, sends the report and tells the screen.
void ZRMInAppPurchaseManager::retryPurchase(const RetryData* purchase) {
    if (!m_retryData || !purchase) return;

    const bool sameReceipt = purchase->getReceipt() == m_retryData->getReceipt();
    const bool sameData =
        purchase->getData() == m_retryData->getData() && purchase->getSign() == m_retryData->getSign();
    switch (purchase->getType()) {
    case RetryData::Type::PurchaseReceipt:
        if (sameReceipt) didEndPurchase(purchase->getReceipt());
        break;
    case RetryData::Type::RestoreReceipt:
        if (sameReceipt) didEndRestore(purchase->getReceipt());
        break;
    case RetryData::Type::SignedData:
        if (sameData) didEndPurchaseGPlay(purchase->getData(), purchase->getSign());
        break;
    case RetryData::Type::Settled: break;
    }
}

// Allowed, the one value without a case, gives an empty string.
std::string ZRMInAppPurchaseManager::getErrorMessage(CheckType result) {
    switch (result) {
    case CheckType::Refused:
    case CheckType::PurchasePending: return TVLLocalizedString::getStringForKey("message_purchase_refused");
    case CheckType::ToolBoxFull: return TVLLocalizedString::getStringForKey("message_purchase_box_full");
    case CheckType::SoldOut: return TVLLocalizedString::getStringForKey("message_purchase_sold_out");
    default: return "";
    }
}

// The store

void ZRMInAppPurchaseManager::didEndPurchaseGPlay(const std::string& data, const std::string& signature) {
    // Saved before the report leaves, so that checkChargingItem turns further packs away until
    // didEndTransactionGPlay overwrites the record with an empty one.
    PendingPurchase{data, signature}.save();
    report(RetryData::Type::SignedData, "", data, signature);
    if (m_delegate) m_delegate->didEndPurchaseGPlayForUI();
}

void ZRMInAppPurchaseManager::didEndFailedGPlay(int code) {
    if (code != TVLInAppPurchase::UserCancelled) showDialog(failureMessage(code));
    if (m_delegate) m_delegate->didEndFailedGPlayForUI(code);
}

void ZRMInAppPurchaseManager::didEndTransactionGPlay() {
    PendingPurchase{}.save();
    if (m_delegate) {
        m_delegate->didEndTransactionGPlayForUI();
    } else {
        // A purchase of an earlier run: no shop is open to fetch the knives, and the status was loaded without them.
        ZRMAPI::sharedInstance()->send(ZRMAPIRequest::create(api::getStatus, this));
    }
}

void ZRMInAppPurchaseManager::didEndAlert(const std::string& message) {
    showDialog(message);
    if (m_delegate) m_delegate->didEndAlertForUI();
}

void ZRMInAppPurchaseManager::didEndPurchase(const std::string& receipt) {
    report(RetryData::Type::PurchaseReceipt, receipt, "", "");
    if (m_delegate) m_delegate->didEndPurchaseForUI();
}

void ZRMInAppPurchaseManager::didEndRestore(const std::string& receipt) {
    report(RetryData::Type::RestoreReceipt, receipt, "", "");
    if (m_delegate) m_delegate->didEndRestoreForUI();
}

// Code 1009 gets its own message, 1002 no dialog, and 1001 the general message filled with 1001.
// The delegate receives the code in all three cases.
void ZRMInAppPurchaseManager::didEndFailed(int code) {
    if (code == NothingToRestore) {
        showDialog(TVLLocalizedString::getStringForKey("message_purchase_nothing_to_restore"));
    } else if (std::ranges::count(SilentFailures, code) == 0) {
        showDialog(failureMessage(code));
    }
    if (m_delegate) m_delegate->didEndFailedForUI(code);
}

void ZRMInAppPurchaseManager::didEndTransaction() {
    if (m_delegate) m_delegate->didEndTransactionForUI();
}

void ZRMInAppPurchaseManager::showDialog(const std::string& message) {
    TVLDialog* dialog = TVLDialog::sharedDialog();
    // The dialog is shared, so the delegate is set again for each message. The button needs no
    // handling: onDialogButton is empty.
    dialog->setDelegate(this);
    dialog->show1Button(DialogTag, TVLLocalizedString::getStringForKey("message_error"), message, "OK", true);
}
