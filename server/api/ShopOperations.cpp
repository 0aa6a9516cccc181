/*
 * Shows a player's free and bought knives, checks a chosen pack, and credits a purchase once its
 * receipt has passed the check.
 */
#include "server/api/Operations.h"
#include "server/store/SandboxReceipt.h"

namespace server::operations {

Fields getKnifeDetail(Call& call) {
    return {{"freecount", call.player().freeKnives}, {"chargecount", call.player().boughtKnives}};
}

Fields chkChargingItemSelection(Call& call) {
    // The one refusal that the game can put into words.
    require(findById(call.world.packs, call.integer("id")), "markettype not match");
    return {};
}

Fields onChargingSelection(Call& call) {
    const auto order = SandboxReceipt{call.text("data"), call.text("signature")}.check();
    require(order.has_value(), "invalid signature");
    // The product is looked up before the order is booked, so an unknown one is refused with
    // nothing booked.
    const auto pack = std::ranges::find(call.world.packs, order->productId, &Pack::productId);
    require(pack != call.world.packs.end(), "unknown product");

    const Account::Booking booking = call.account().bookOrder(order->orderId);
    require(booking != Account::Booking::SomeoneElses, "receipt was used");
    // A receipt that the same account sends again gets the same "tranid" but no more knives.
    if (booking == Account::Booking::New) call.player().boughtKnives += pack->knives;
    return {{"tranid", order->orderId}};
}

} // namespace server::operations
