#pragma once

#include "api/ZRMAPIResultDelegate.h"
#include "shop/ZRMInAppPurchaseManagerRetryPurchaseData.h"
#include "tavlo/TVLDialog.h"
#include "tavlo/TVLInAppPurchase.h"

enum class ZRMInAppPurchaseManagerCheckType {
    Allowed = 100000,
    /// The server said no, or could not be asked.
    Refused = 100001,
    ToolBoxFull = 100002,
    PurchasePending = 100003,
    SoldOut = 100004,
};

/// The screen that a purchase was started from. Each store result reaches it under its own name.
class ZRMInAppPurchaseManagerForUIDelegate {
public:
    virtual void didEndCheckedForUI(ZRMInAppPurchaseManagerCheckType /*result*/) {}
    virtual void didEndPurchaseForUI() {}
    virtual void didEndRestoreForUI() {}
    virtual void didEndFailedForUI(int /*code*/) {}
    /// The player has paid, but the server has not confirmed it.
    virtual void didEndFailedRetryForUI(ZRMInAppPurchaseManagerRetryPurchaseData* /*purchase*/) {}
    virtual void didEndTransactionForUI() {}
    virtual void didEndAlertForUI() {}
    virtual void didEndPurchaseGPlayForUI() {}
    virtual void didEndFailedGPlayForUI(int /*code*/) {}
    virtual void didEndTransactionGPlayForUI() {}

protected:
    ~ZRMInAppPurchaseManagerForUIDelegate() = default;
};

/// Runs every purchase of magic knives: it asks the game server whether a pack may be bought, hears the store's result,
/// reports it to the server and completes the transaction once that has confirmed it. From the store's result to the
/// confirmation the purchase is a `PendingPurchase`. The manager outlives a restart, and raises no loading overlay.
class ZRMInAppPurchaseManager : public Object,
                                public ZRMAPIResultDelegate,
                                public TVLInAppPurchaseManagerDelegate,
                                public TVLDialogDelegate {
public:
    using CheckType = ZRMInAppPurchaseManagerCheckType;
    using RetryData = ZRMInAppPurchaseManagerRetryPurchaseData;

    static ZRMInAppPurchaseManager* getInstance();
    ~ZRMInAppPurchaseManager() override;

    void setDelegate(ZRMInAppPurchaseManagerForUIDelegate* listener) { m_delegate = listener; }
    /// For a listener's destructor.
    static void removeDelegate(const ZRMInAppPurchaseManagerForUIDelegate* listener);
    /// Starts listening to the store, which may at once deliver an order left over from the last run.
    void addTransactionObserver();

    /// Always ends in `didEndCheckedForUI`.
    void checkChargingItem(std::int64_t packIdentity);
    void apiOnChargingSelection(const std::string& receipt, const std::string& data, const std::string& signature);
    /// Reports the purchase again, if it is the one that is waiting.
    void retryPurchase(const RetryData* purchase);
    static std::string getErrorMessage(CheckType result);

    void didEndPurchase(const std::string& receipt) override;
    void didEndRestore(const std::string& receipt) override;
    void didEndFailed(int code) override;
    void didEndTransaction() override;
    void didEndAlert(const std::string& message) override;
    void didEndPurchaseGPlay(const std::string& data, const std::string& signature) override;
    void didEndFailedGPlay(int code) override;
    void didEndTransactionGPlay() override;

private:
    void apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result) override;
    void checkChargingItemSelectionCompleted(const Json& root, const ZRMAPIError* error);
    void onChargingSelectionCompleted(const Json& root, const ZRMAPIError* error);
    void onDialogButton(int /*tag*/, int /*buttonCount*/, int /*selectedIndex*/) override {}

    void report(RetryData::Type type, const std::string& receipt, const std::string& data, const std::string& sign);
    void showDialog(const std::string& message);

    ZRMInAppPurchaseManagerForUIDelegate* m_delegate = nullptr;
    Ref<RetryData> m_retryData;
};
