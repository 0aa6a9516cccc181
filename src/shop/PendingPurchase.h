#pragma once

#include <string>

class Json;

/// A purchase that the store has taken and the game server has not yet confirmed. It is kept on disk, where it blocks
/// every new purchase and is reported again at the next start.
struct PendingPurchase {
    std::string data;
    std::string signature;

    static PendingPurchase load();
    /// Saving an empty one forgets the purchase.
    void save() const;
    bool exists() const { return !data.empty() || !signature.empty(); }

    /// Whether the answer to a purchase report allows forgetting it: only an "OK" that names the transaction does.
    static bool isConfirmedBy(const Json& answer);
};
