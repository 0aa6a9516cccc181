/*
 * Plays a shop whose orders are written to a JSON ledger before they are answered. Each `update`
 * gives at most one answer, and waiting orders go before queued failures. Failures live only in
 * memory and end with the process, while unanswered orders come back through `loadLedger`.
 */
#include "desktop/activity/SandboxStore.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/core/JsonParser.h"

#include <picojson.h>

#include <algorithm>
#include <cstdio>

namespace desktop {

using engine::Files;
using server::SandboxReceipt;

SandboxStore::SandboxStore(std::string ledgerPath, Customer customer)
    : m_ledgerPath(std::move(ledgerPath)), m_customer(std::move(customer)) {
    loadLedger();
}

void SandboxStore::placeOrder(const std::string& productId) {
    // The exchange clears the prepared failure while reading it, so it strikes one order only.
    if (const std::optional<int> failure = std::exchange(m_nextFailure, std::nullopt))
        m_failures.push_back(*failure);
    else if (!recordOrder(productId))
        m_failures.push_back(StoreError);
}

bool SandboxStore::recordOrder(const std::string& productId) {
    const std::optional<SandboxReceipt> receipt = SandboxReceipt::issue(productId);
    if (!receipt) return false;

    std::vector<Order> before = m_orders;
    // Answered orders of the product make way for the new one. Those still waiting stay, because
    // each is owed its own answer.
    std::erase_if(m_orders, [&](const Order& order) { return order.answered && order.productId == productId; });
    m_orders.push_back({productId, *receipt});
    if (saveLedger()) return true;
    // An order that did not reach the disk must not be answered as a success, so the list goes
    // back to what it was.
    m_orders = std::move(before);
    return false;
}

std::optional<SandboxReceipt> SandboxStore::receiptOf(const std::string& productId) const {
    const auto latest = std::ranges::find(m_orders.rbegin(), m_orders.rend(), productId, &Order::productId);
    if (latest == m_orders.rend()) return std::nullopt;
    return latest->receipt;
}

void SandboxStore::update() {
    if (!m_observed || m_holding) return;

    if (const auto order = std::ranges::find(m_orders, false, &Order::answered); order != m_orders.end()) {
        // Both the mark and the copy of the receipt come before the callback runs: if it places
        // another order, `m_orders` changes and `order` no longer points to anything valid.
        order->answered = true;
        // The ledger is written last. Dying in between repeats the answer, and the server credits an order only once.
        m_customer.succeeded(SandboxReceipt(order->receipt));
        saveLedger();
    } else if (!m_failures.empty()) {
        const int code = m_failures.front();
        m_failures.pop_front();
        m_customer.failed(code);
    }
}

void SandboxStore::loadLedger() {
    const std::optional<std::string> file = Files::read(m_ledgerPath);
    if (!file) return;

    picojson::value ledger;
    bool intact = engine::parseJson(ledger, *file).empty() && ledger.is<picojson::array>();
    for (const picojson::value& entry : intact ? ledger.get<picojson::array>() : picojson::array()) {
        const auto field = [&](const char* name) {
            return entry.is<picojson::object>() ? entry.get(name).to_str() : "";
        };
        // One bad receipt marks the whole ledger as damaged, but the good entries around it are
        // still loaded and go into the new file.
        const SandboxReceipt receipt{field("data"), field("signature")};
        if (const auto order = receipt.check())
            m_orders.push_back({order->productId, receipt, field("answered") == "true"});
        else
            intact = false;
    }
    if (intact) return;

    // The old file is moved away first, since `saveLedger` writes to the same path.
    const std::string keptAs = m_ledgerPath + ".damaged";
    engine::warn("the store's ledger is damaged; it is kept as " + keptAs);
    std::rename(m_ledgerPath.c_str(), keptAs.c_str());
    saveLedger();
}

bool SandboxStore::saveLedger() const {
    picojson::array ledger;
    for (const Order& order : m_orders) {
        ledger.emplace_back(picojson::object{{"data", picojson::value(order.receipt.data)},
                                             {"signature", picojson::value(order.receipt.signature)},
                                             {"answered", picojson::value(order.answered)}});
    }
    if (Files::write(m_ledgerPath, picojson::value(ledger).serialize(true), Files::Access::OwnerOnly)) return true;
    engine::warn("cannot write the store's ledger " + m_ledgerPath);
    return false;
}

} // namespace desktop
