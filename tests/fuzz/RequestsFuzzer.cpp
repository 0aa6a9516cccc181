// The server's requests. A record is a path and a form, in which "@" stands for the key of the latest battle.

#include "api/Json.h"
#include "api/ZRMAPI.h"
#include "server/store/SandboxReceipt.h"
#include "tavlo/TVLStringUtil.h"
#include "tests/fuzz/Backend.h"
#include "tests/fuzz/Fuzzing.h"

#include <fmt/format.h>

std::vector<std::string> fuzz::seeds() {
    const auto call = [](const char* name, const std::string& form = "") {
        return record(fmt::format("/api/{}.api", name), form);
    };
    // The family goes into the middle of the operation's name: "Boss" gives onBattleBossStart, and
    // an empty one gives onBattleStart.
    const auto battle = [&](const std::string& family, const std::string& stage) {
        const auto step = [&](const char* name, const std::string& form) {
            return call(("onBattle" + family + name).c_str(), form);
        };
        return step("Start", "stageid=" + stage) + step("Continue", "mode=0&battlekey=@") +
               step("Continue", "mode=1&battlekey=@") + step("End", "battlekey=@&status=1&used=1&kp=90&tool=1,2|4,1");
    };
    // The form has ten numbered fields. The first names tool 2 and the others hold 0.
    std::string sale = "zorumatoolid1=2";
    for (int number = 2; number <= 10; ++number) sale += fmt::format("&zorumatoolid{}=0", number);
    // Issued when the seeds are made, so the data and the signature sent below belong together.
    // Mutation could hardly come upon such a pair.
    const server::SandboxReceipt receipt = server::SandboxReceipt::issue("zoruma.knife.1").value();

    // Each entry is one input, and so one session: its requests reach the same backend in this
    // order, from the same player.
    return {
        call("regist", "nickname=%E3%81%82b") + call("login", "key=0&lang=ja") + call("getMaintenance"),
        call("onZorumaNickNameChange", "nickname=Bo") + call("registPushKey", "pushkey=a") + call("getContactInfo"),
        battle("", "1") + call("onStaminaRemain") + call("onStaminaRecoverFull") + call("getZorumaTreasure"),
        battle("Boss", "101") + call("onBattleOnlinePlayerRegist") + call("getStatus"),
        battle("Event", "301") + call("getRecommendURL") + call("getNotice"),
        call("onSaleTool", sale) + call("onToolExtend") + call("onGacha") + call("getZorumaTool"),
        call("onSmith", "smithid=1&toolbaseid=1&toolmateid=2") +
            call("onReadyEnd", "ready1=0&ready2=1&ready3=0&ready4=0&ready5=3"),
        call("getPresent") + call("onPresentReceive", "id=1") + call("onPresentAllReceive") +
            call("onCampaignCodeInput", "ccode=yohoho"),
        call("chkChargingItemSelection", "id=1") + call("getKnifeDetail") +
            call("onChargingSelection", "data=" + ZRMAPI::encode(receipt.data) + "&signature=" + receipt.signature),
        record("/res/qvt/hd/flash/..%2fzrm_r_online_you.png") + record("/recommend", "lang=ja"),
    };
}

void fuzz::run(std::string_view input) {
    Backend backend;
    const Backend::Player& player = backend.newPlayer();
    std::string battleKey;
    for (auto [path, form] : recordsOf(input)) {
        // Until an answer has brought a key, it is empty and "battlekey=@" becomes "battlekey=".
        // The form is this loop's own copy, so it may be changed.
        Tavlo::TVLStringUtil::stringReplace(form, "@", battleKey);
        const bool isOperation = path.starts_with(server::Site::ApiPath);
        const server::HttpResponse response =
            backend.respond({isOperation ? "POST" : "GET", path, form, form, player.loginKey, form});
        // Aborting is how a wrong answer becomes a finding. Other error statuses are proper
        // refusals of a damaged request.
        if (response.status == server::HttpStatus::InternalError) std::abort();
        if (!isOperation || response.status != server::HttpStatus::Ok) continue;

        const Json answer = Json::parse(response.body);
        // An operation that succeeds owes the client a JSON object with a textual status, even
        // when that status is a refusal.
        if (!answer["status"].isString()) std::abort();
        if (answer["battlekey"].exists()) battleKey = answer["battlekey"].asString();
        // A minute passes after each answered operation, so that whatever depends on the time can
        // change within one input. Refused requests and plain pages leave the clock alone.
        backend.advanceTime(std::chrono::minutes(1));
    }
}
