/*
 * Lists the presents that wait for a player, hands them over and turns campaign codes into new
 * ones. A code's gift is not delivered at once: `onCampaignCodeInput` adds it to the presents, and
 * it reaches the account through `receive`, which both receiving operations share.
 */
#include <cctype>

#include "server/api/Operations.h"
#include "server/world/Catalogue.h"

namespace server::operations {
namespace {

Fields giftFields(const Gift& gift) {
    // "count" tells only whether the gift has a tool, not how many.
    return {{"kp", gift.kp},
            {"knife", gift.knives},
            {"toolid", gift.tool.tool},
            {"level", gift.tool.level},
            {"count", gift.hasTool()}};
}

void receive(Account& account, const Present& present) {
    // Checked before anything is handed over. With `toolMax` 20, a twentieth tool still fits and a
    // twenty-first is refused; a gift without a tool passes even when the box is full.
    require(!present.gift.hasTool() || std::ssize(account.tools()) < account.player().toolMax, "toolbox is full");
    account.receive(present.gift);
    account.markReceived(present.id);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // `std::toupper` is undefined for negative values, which a plain `char` may hold, hence the
    // `unsigned char`.
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    return std::ranges::equal(a, b, {}, upper, upper);
}

} // namespace

Fields getNotice(Call& call) {
    const Catalogue& catalogue = call.catalogue();
    // A copy, because the id is cleared for this player alone.
    Fields present = catalogue.presentNotice;
    if (call.account().presents().empty()) present.at("id") = 0;
    return {{"present", present}, {"notice", catalogue.notices}};
}

Fields getPresent(Call& call) {
    Rows list;
    for (const Present& present : call.account().presents())
        list.push_back(Fields{{"id", present.id}} + giftFields(present.gift));
    return {{"present", list}};
}

Fields onPresentReceive(Call& call) {
    Account& account = call.account();
    const std::int64_t id = call.integer("id");
    // A present that was already received is answered like a success, without a second delivery,
    // so the request can be repeated.
    if (!account.hasReceived(id)) receive(account, required(findById(account.presents(), id), "unknown present"));
    return {};
}

Fields onPresentAllReceive(Call& call) {
    // The first tool that does not fit throws and ends the loop, so the presents after it are not
    // tried.
    for (const Present& present : call.account().presents()) receive(call.account(), present);
    return {};
}

Fields onCampaignCodeInput(Call& call) {
    const auto campaign = std::ranges::find_if(
        call.world.campaigns, [&](const Campaign& each) { return equalsIgnoringCase(each.code, call.text("ccode")); });
    require(campaign != call.world.campaigns.end(), "unknown code");
    // The campaign's own spelling is redeemed, not the typed one, so changing the case does not
    // make a used code new.
    require(call.account().redeemCode(campaign->code), "code was used");
    call.account().addPresent(campaign->gift);

    const Language language = call.player().language;
    const Tool* tool = findById(call.world.tools, campaign->gift.tool.tool);
    return giftFields(campaign->gift) + Fields{{"description", campaign->description.in(language)},
                                               {"toolname", tool ? tool->name.in(language) : ""}};
}

} // namespace server::operations
