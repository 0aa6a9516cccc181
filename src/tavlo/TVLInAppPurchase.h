#pragma once

#include <string>

/// Hears the store's results.
class TVLInAppPurchaseManagerDelegate {
public:
    // For stores that answer with a single receipt. This platform's store never calls these four.
    virtual void didEndPurchase(const std::string& /*receipt*/) {}
    virtual void didEndRestore(const std::string& /*receipt*/) {}
    virtual void didEndFailed(int /*code*/) {}
    virtual void didEndTransaction() {}

    /// The store cannot take payments; the message is for the player.
    virtual void didEndAlert(const std::string& /*message*/) {}
    virtual void didEndPurchaseGPlay(const std::string& /*data*/, const std::string& /*signature*/) {}
    virtual void didEndFailedGPlay(int /*code*/) {}
    virtual void didEndTransactionGPlay() {}

protected:
    ~TVLInAppPurchaseManagerDelegate() = default;
};

namespace Tavlo {

/// The bridge to the platform's store. A purchase goes `buyItem`, `didEndPurchaseGPlay`, the listener's report to
/// the game server, `completeTransaction`, `didEndTransactionGPlay`.
class TVLInAppPurchase {
public:
    /// The failure code of a purchase that the player backed out of.
    static constexpr int UserCancelled = -1005;

    /// Makes this the one listener. The store holds its results back until there is one.
    static void addTransactionObserver(TVLInAppPurchaseManagerDelegate* listener);
    /// For a listener's destructor.
    static void removeTransactionObserver(const TVLInAppPurchaseManagerDelegate* listener);

    static bool canMakePayments();
    /// With `replay` nothing is bought: the store's record of the product is reported as if it were new.
    static void buyItem(const std::string& productId, bool consumable, bool replay);
    static void completeTransaction(const std::string& productId);

    static bool getIsPurchase(const std::string& productId);
    static std::string getPurchaseData(const std::string& productId);
    static std::string getPurchaseSignature(const std::string& productId);

    static void successGPlay(const std::string& data, const std::string& signature);
    static void failureGPlay(int code);

private:
    static TVLInAppPurchaseManagerDelegate* m_delegate;
};

} // namespace Tavlo
