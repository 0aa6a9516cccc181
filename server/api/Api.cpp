/*
 * Finds an operation by name, runs it and turns the outcome into a reply. `answer` gives 404 for
 * an unknown name, "NG" for a `Refusal` and 500 for other exceptions. `run` works inside one
 * transaction: it parses the form, signs the player in unless the operation is open, gets the
 * answer from a function or the catalogue, saves the player and commits. An exception on the way
 * skips the commit, and the transaction's destructor then undoes the writes.
 */
#include "server/api/Api.h"

#include <functional>

#include <fmt/format.h>

#include "server/Site.h"
#include "server/accounts/Database.h"
#include "server/api/Operations.h"
#include "server/world/Catalogue.h"

namespace server {
namespace {

using namespace operations;
using Operation = std::function<Fields(Call&)>;

// Fixes the family so that one function serves several names: "onBattleStart.api" and
// "onBattleBossStart.api" differ only in this argument. The lambda captures by value because it
// lives on in the table.
Operation forFamily(Fields (*operation)(Call&, Family), Family family) {
    return [=](Call& call) { return operation(call, family); };
}

/// These come before the game has a key for its "x-key" header.
const std::map<std::string, Operation> OpenOperations{
    {"getMaintenance.api", [](Call&) { return Fields{}; }},
    {"regist.api", regist},
    {"login.api", login},
};

/// The operations that are in neither table have their answers in the `Catalogue`.
const std::map<std::string, Operation> PlayerOperations{
    {"getStatus.api", getStatus},
    {"getZorumaTreasure.api", getZorumaTreasure},
    {"getContactInfo.api", getContactInfo},
    {"registPushKey.api", registPushKey},
    {"onZorumaNickNameChange.api", onZorumaNickNameChange},
    {"onStaminaRemain.api", onStaminaRemain},
    {"onStaminaRecoverFull.api", onStaminaRecoverFull},

    {"onBattleStart.api", forFamily(onBattleStart, Family::Normal)},
    {"onBattleBossStart.api", forFamily(onBattleStart, Family::Boss)},
    {"onBattleEventStart.api", forFamily(onBattleStart, Family::Event)},
    {"onBattleContinue.api", forFamily(onBattleContinue, Family::Normal)},
    {"onBattleBossContinue.api", forFamily(onBattleContinue, Family::Boss)},
    {"onBattleEventContinue.api", forFamily(onBattleContinue, Family::Event)},
    {"onBattleEnd.api", forFamily(onBattleEnd, Family::Normal)},
    {"onBattleBossEnd.api", forFamily(onBattleEnd, Family::Boss)},
    {"onBattleEventEnd.api", forFamily(onBattleEnd, Family::Event)},
    {"onBattleOnlinePlayerRegist.api", onBattleOnlinePlayerRegist},

    {"getZorumaTool.api", getZorumaTool},
    {"onReadyEnd.api", onReadyEnd},
    {"onSaleTool.api", onSaleTool},
    {"onSmith.api", onSmith},
    {"onGacha.api", onGacha},
    {"onToolExtend.api", onToolExtend},

    {"getKnifeDetail.api", getKnifeDetail},
    {"chkChargingItemSelection.api", chkChargingItemSelection},
    {"onChargingSelection.api", onChargingSelection},

    {"getNotice.api", getNotice},
    {"getPresent.api", getPresent},
    {"onPresentReceive.api", onPresentReceive},
    {"onPresentAllReceive.api", onPresentAllReceive},
    {"onCampaignCodeInput.api", onCampaignCodeInput},
};

// An operation that returns no fields still answers with its status.
std::string accepted(const Fields& fields) {
    return Json(Fields{{"status", "OK"}} + fields).serialize();
}

// Works on a copy, so the catalogue keeps its marks for the next request. The URL must not contain
// the mark itself, since each search resumes where the last URL was put in.
std::string catalogueAnswer(Call& call, const std::string& operation, const HttpRequest& request) {
    constexpr std::string_view Mark = Catalogue::RecommendUrlMark;
    std::string answer = call.catalogue().answers.at(operation);
    const std::string url = Site::recommendUrl(request, call.player().language);
    for (auto at = answer.find(Mark); at != std::string::npos; at = answer.find(Mark, at))
        answer.replace(at, Mark.size(), url);
    return answer;
}

} // namespace

// The Japanese catalogue decides which ready answers exist, so the other languages need the same
// names: `catalogueAnswer` throws for one that is absent, which ends as a 500.
HttpResponse Api::answer(const std::string& operation, const HttpRequest& request) const {
    if (!OpenOperations.contains(operation) && !PlayerOperations.contains(operation) &&
        !m_catalogues.ja.answers.contains(operation))
        return HttpResponse::error(HttpStatus::NotFound);
    try {
        return HttpResponse::json(run(operation, request));
    } catch (const Refusal& refusal) {
        // The details join the error in the reply, as "reqrate" and "rate" do when a player's rate
        // is too low for a stage.
        return HttpResponse::json(
            Json(Fields{{"status", "NG"}, {"error", refusal.error}} + refusal.details).serialize());
    } catch (const std::exception& failure) {
        // The reason goes to the server's log only; the game gets the bare 500.
        fmt::print(stderr, "server: {} failed: {}\n", operation, failure.what());
        return HttpResponse::error(HttpStatus::InternalError);
    }
}

std::string Api::run(const std::string& operation, const HttpRequest& request) const {
    std::optional<Form> form = parseForm(request.body);
    require(form.has_value(), "malformed request");

    Transaction transaction(m_services.database);
    Call call(m_services, m_catalogues, request, std::move(*form));
    std::string answer;
    if (OpenOperations.contains(operation)) {
        answer = accepted(OpenOperations.at(operation)(call));
    } else {
        // Must come before the operation, which reaches its player through the account set here.
        call.signIn(request.loginKey);
        answer = PlayerOperations.contains(operation) ? accepted(PlayerOperations.at(operation)(call))
                                                      : catalogueAnswer(call, operation, request);
    }
    // Saving belongs before the commit, or the player's changes would miss the transaction. A
    // commit that fails throws, so no "OK" is sent for work that was undone.
    call.save();
    transaction.commit();
    return answer;
}

} // namespace server
