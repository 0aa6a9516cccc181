/*
 * Keeps a purchase's two texts in the user defaults under fixed keys, and judges whether a server
 * answer settles it.
 */
#include "shop/PendingPurchase.h"

#include "api/ZRMAPIDelegate.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/UserDefaults.h"

using engine::UserDefaults;

namespace {

constexpr const char* DataKey = "gplay_purchase_data";
constexpr const char* SignatureKey = "gplay_purchase_signature";

} // namespace

PendingPurchase PendingPurchase::load() {
    return {UserDefaults::getString(DataKey), UserDefaults::getString(SignatureKey)};
}

void PendingPurchase::save() const {
    // Both texts are written in one call because they belong together. A failure is only logged,
    // and the caller is not told.
    if (!UserDefaults::setStrings({{DataKey, data}, {SignatureKey, signature}}))
        engine::warn("cannot write the record of the pending purchase");
}

bool PendingPurchase::isConfirmedBy(const Json& answer) {
    return api::isOK(answer) && !answer["tranid"].asString().empty();
}
