#pragma once

#include "server/store/SandboxReceipt.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace desktop {

/// The desktop's stand-in for a phone's store. It takes no money, and every product can be bought again and again.
///
/// Each purchase gets exactly one answer, from `update` and not before the game has added its observer. An order is
/// in the ledger file before it is answered, so one that the game did not live to hear of is answered at the next
/// start.
class SandboxStore {
public:
    /// Failure codes, as the phones' store has them.
    enum Failure { StoreError = -1001, UserCancelled = -1005 };

    /// The store's two ways to the game.
    struct Customer {
        std::function<void(const server::SandboxReceipt& receipt)> succeeded;
        std::function<void(int code)> failed;
    };

    SandboxStore(std::string ledgerPath, Customer customer);

    void addObserver() { m_observed = true; }
    bool canMakePayments() const { return m_open; }
    /// The two outcomes of the confirmation.
    void placeOrder(const std::string& productId);
    void cancelOrder() { m_failures.push_back(UserCancelled); }
    /// The receipt of the product's latest order.
    std::optional<server::SandboxReceipt> receiptOf(const std::string& productId) const;

    /// Gives the next answer, if one is waiting.
    void update();

    // Bad days, for tests.
    void setOpen(bool open) { m_open = open; }
    void failNextOrder(int code) { m_nextFailure = code; }
    void holdAnswers(bool hold) { m_holding = hold; }

private:
    struct Order {
        std::string productId;
        server::SandboxReceipt receipt;
        bool answered = false;
    };

    bool recordOrder(const std::string& productId);
    void loadLedger();
    bool saveLedger() const;

    std::string m_ledgerPath;
    Customer m_customer;
    std::vector<Order> m_orders; ///< oldest first
    std::deque<int> m_failures;
    std::optional<int> m_nextFailure;
    bool m_observed = false;
    bool m_open = true;
    bool m_holding = false;
};

} // namespace desktop
