#pragma once

#include <optional>
#include <string>

namespace server {

/// What a genuine receipt says was bought. The order id is unique, so a receipt reported twice can be credited once.
struct SandboxOrder {
    std::string orderId;
    std::string productId;
};

/// The proof of a purchase in the sandbox store: the store issues it, the game passes it on, the server checks it.
///
/// No money is involved. Store and server share one key (the build setting ZORUMA_SANDBOX_STORE_KEY), so the
/// signature catches damaged and edited receipts, but anyone who has the program can issue one.
struct SandboxReceipt {
    std::string data;      ///< JSON: {"orderId": ..., "productId": ..., "sandbox": true}
    std::string signature; ///< HMAC-SHA256 of `data`, in hexadecimal

    /// A signed receipt for a new order of the product; nothing when the system has no randomness for the order id.
    static std::optional<SandboxReceipt> issue(const std::string& productId);

    /// The order, or nothing when the signature does not belong to the data.
    std::optional<SandboxOrder> check() const;
};

} // namespace server
