/*
 * Plays a player's account through the game's operations and compares the answers with the state
 * read through access. Time moves only when a test advances it, so bonuses and stamina come out as
 * exact numbers. Repeated calls must count once, and a refused call must leave the account as it
 * was.
 */
#include "server/Utf8.h"
#include "server/accounts/Account.h"
#include "server/store/SandboxReceipt.h"
#include "tests/server/ServerTest.h"

namespace {

using PlayerTest = ServerTest;

// The data and the signature are separate fields, so a test can pair the data of one receipt with
// the signature of another.
std::string report(const SandboxReceipt& receipt) {
    return fmt::format("receipt=&data={}&signature={}", percentEncode(receipt.data), receipt.signature);
}

TEST_F(PlayerTest, NicknamesAreOneToTenCharactersOfText) {
    // Forty bytes but ten characters: the limit counts code points.
    const std::string tenEmoji = "😀😀😀😀😀😀😀😀😀😀";
    for (const std::string& name : std::initializer_list<std::string>{
             "a", "ゾルマのたからだる！", "'); DROP--", "\"a&b=c\\", "🏴‍☠️海賊", "　", tenEmoji}) {
        EXPECT_EQ(player.ok("onZorumaNickNameChange.api", "nickname=" + percentEncode(name)).text("nickname"), name);
        EXPECT_EQ(player.status().text("nickname"), name);
    }
    const std::string refused =
        "invalid nickname: it must be 1 to 10 characters of UTF-8 text, without control characters";
    // After the names that are too short or too long come control characters, among them U+0085 as
    // two bytes, and then bytes that are not UTF-8: a cut sequence, a stray continuation byte,
    // 0xff, an overlong form, a surrogate and a value above U+10FFFF.
    for (const std::string& name : std::initializer_list<std::string>{
             "", "elevenchars", tenEmoji + "a", "two\nlines", "tab\t", "del\x7f", "next\xc2\x85", "\xe3\x82", "\x80",
             "\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        for (const char* operation : {"regist.api", "onZorumaNickNameChange.api"})
            expectRefusal(operation, "nickname=" + percentEncode(name), refused);
}

TEST_F(PlayerTest, ANameStoredAsBytesThatAreNotTextIsAnsweredAsText) {
    // Written straight into the account, since the operations refuse such a name.
    access.edit(TestAccess::FirstPlayer,
                [](Account& account) { account.player().nickname = "A\xc0\xaf\xed\xa0\x80!"; });
    const std::string replaced = "\xef\xbf\xbd";
    // Each of the five bad bytes gets a replacement character of its own: two for C0 AF and three
    // for ED A0 80.
    const std::string mended = "A" + replaced + replaced + replaced + replaced + replaced + "!";
    EXPECT_EQ(player.status().text("nickname"), mended);
    EXPECT_TRUE(countPrintable(player.post("getStatus.api").body)) << "the answer is UTF-8 text";
    EXPECT_EQ(access.player().nickname, "A\xc0\xaf\xed\xa0\x80!") << "nothing is changed behind the player's back";
}

TEST_F(PlayerTest, TheLoginBonusComesOnceADay) {
    // The clock moves by "later" before the login; kp and knives are what that one login adds.
    struct Case {
        std::chrono::hours later;
        int serial, total, kp, knives;
    };
    // The fixture has already logged in on the first day, so the first case earns nothing. The
    // third day running gives 500 KP and a knife. After 48 hours a day was missed: the serial
    // count falls back to 1 while the total goes on to 4. Setting the clock back a day, and then
    // returning to a date already rewarded, earns nothing.
    for (const Case& c : {Case{0h, 1, 1, 0, 0}, Case{24h, 2, 2, 400, 0}, Case{0h, 2, 2, 0, 0}, Case{24h, 3, 3, 500, 1},
                          Case{48h, 1, 4, 300, 1}, Case{-24h, 1, 4, 0, 0}, Case{24h, 1, 4, 0, 0}}) {
        // Read anew in each round, so that only the gain of this login is compared.
        const PlayerState before = access.player();
        access.advanceTime(c.later);
        const Answer answer = player.login();
        EXPECT_EQ(answer.integer("SerialLoginDays"), c.serial);
        EXPECT_EQ(answer.integer("TotalLoginDays"), c.total);
        EXPECT_EQ(answer.integer("KP"), c.kp);
        EXPECT_EQ(answer.integer("Knife"), c.knives);
        EXPECT_EQ(player.status().integer("kp"), before.kp + c.kp);
        EXPECT_EQ(player.status().integer("knife"), before.knives + c.knives);
    }
}

TEST_F(PlayerTest, ReloginStaysSetFromAChangeOfDateUntilTheNextLogin) {
    EXPECT_EQ(player.status().integer("relogin"), 0);
    access.advanceTime(24h);
    EXPECT_EQ(player.status().integer("relogin"), 1);
    // Asked again because reading the status must not clear the flag; only the login below does.
    EXPECT_EQ(player.status().integer("relogin"), 1);
    player.login();
    EXPECT_EQ(player.status().integer("relogin"), 0);
}

TEST_F(PlayerTest, TheLanguageOfTheLastLoginIsRemembered) {
    // Asks the server each time, so the name comes in the language remembered at that moment.
    const auto firstArea = [&] { return player.ok("getArea.api").list("area")[0].text("name"); };
    EXPECT_EQ(firstArea(), "Gull Harbour");
    player.ok("login.api", "key=" + player.key); // the backup login has no "lang"
    EXPECT_EQ(firstArea(), "Gull Harbour");
    player.login("ja");
    EXPECT_EQ(firstArea(), "カモメ港");
}

TEST_F(PlayerTest, StaminaReturnsAPointEveryThreeMinutes) {
    // If this time counted, the first case below would find 80 seconds remaining instead of 180.
    access.advanceTime(100s); // time spent full earns nothing
    const int full = player.status().integer("staminamax");
    access.clearStage(1);
    // The two battle starts together cost the 4 points that the first case finds missing.
    player.ok("onBattleStart.api", "stageid=1");
    player.ok("onBattleStart.api", "stageid=2");

    // result is 1 when a point came back or the stamina is full, missing is how far it is below
    // the maximum, and remain is the seconds until the next point, 0 when full.
    struct Case {
        std::chrono::seconds later;
        int result, missing, remain;
    };
    // The 200 seconds give one point and leave 20 towards the next, hence 160. A clock set back an
    // hour takes no point away but starts the wait again at 180. Two hours would be worth 40
    // points, yet only the one missing is given.
    for (const Case& c : {Case{0s, 0, 4, 180}, Case{179s, 0, 4, 1}, Case{1s, 1, 3, 180}, Case{200s, 1, 2, 160},
                          Case{-1h, 0, 2, 180}, Case{180s, 1, 1, 180}, Case{2h, 1, 0, 0}, Case{0s, 1, 0, 0}}) {
        access.advanceTime(c.later);
        const Answer answer = player.ok("onStaminaRemain.api");
        EXPECT_EQ(answer.integer("result"), c.result) << c.later.count();
        EXPECT_EQ(answer.integer("stamina"), full - c.missing) << c.later.count();
        EXPECT_EQ(answer.integer("remain"), c.remain) << c.later.count();
    }
}

TEST_F(PlayerTest, ARefillAndABoxExtensionCostOneKnifeEach) {
    // One knife for the refill and one for the extension, so the refusals at the end meet an empty
    // purse.
    access.setKnives(2);
    access.setStamina(1);
    callTwice("onStaminaRecoverFull.api");
    EXPECT_EQ(access.player().stamina, access.player().staminaMax);
    EXPECT_EQ(access.player().knives, 1);

    player.ok("onToolExtend.api");
    EXPECT_EQ(player.status().integer("toolmax"), 35);

    // Lowered again so that there is something to refill and only the knife is lacking.
    access.setStamina(1);
    expectRefusal("onStaminaRecoverFull.api", "", "knife");
    expectRefusal("onToolExtend.api", "", "knife");
}

TEST_F(PlayerTest, ThePushKeyIsStoredAndCleared) {
    // The empty key comes second, so that there is a stored one to clear.
    for (const std::string key : {"device-1", ""}) {
        player.ok("registPushKey.api", "pushkey=" + key);
        EXPECT_EQ(player.status().text("pushkey"), key);
    }
}

TEST_F(PlayerTest, APurchaseCountsOnceAndFreeKnivesGoFirst) {
    access.setKnives(3);
    const Answer pack = player.ok("getChargingItem.api").list("chargingitem")[1];
    player.ok("chkChargingItemSelection.api", fmt::format("id={}", pack.integer("id")));
    const SandboxReceipt receipt = *SandboxReceipt::issue(pack.text("productid"));
    // The same receipt is sent twice; the knives of the pack are added once, and both answers name
    // the receipt's order.
    EXPECT_EQ(callTwice("onChargingSelection.api", report(receipt)).text("tranid"), receipt.check()->orderId);
    EXPECT_EQ(player.status().integer("knife"), 3 + pack.integer("knife"));

    player.ok("onGacha.api");
    const Answer knives = player.ok("getKnifeDetail.api");
    EXPECT_EQ(knives.integer("freecount"), 0);
    // The draw costs 5 knives: the 3 free ones go first, and the other 2 come from the pack.
    EXPECT_EQ(knives.integer("chargecount"), pack.integer("knife") - 2);
}

TEST_F(PlayerTest, ForgedUnknownAndBorrowedReceiptsAreRefused) {
    const SandboxReceipt cheap = *SandboxReceipt::issue("zoruma.knife.1");
    const SandboxReceipt dear = *SandboxReceipt::issue("zoruma.knife.60");
    // Both halves are genuine, but the signature belongs to other data.
    expectRefusal("onChargingSelection.api", report({dear.data, cheap.signature}), "invalid signature");
    // Properly signed, so the refusal comes from the product and not from the signature.
    expectRefusal("onChargingSelection.api", report(*SandboxReceipt::issue("parrot")), "unknown product");
    expectRefusal("chkChargingItemSelection.api", "id=77", "markettype not match");
    // Another player uses the receipt first: a receipt is spent for the whole server, not for one
    // account.
    joinAnother().ok("onChargingSelection.api", report(dear));
    expectRefusal("onChargingSelection.api", report(dear), "receipt was used");
}

TEST_F(PlayerTest, PresentsAreReceivedOnceAndOnlyByTheirOwner) {
    const PlayerState before = access.player();
    // The notice carries the id of a waiting present, and 0 once the box is empty, as checked at
    // the end.
    EXPECT_NE(player.ok("getNotice.api")["present"].integer("id"), 0);
    const Answer knives = player.ok("getPresent.api").list("present")[0];
    const std::string form = fmt::format("id={}", knives.integer("id"));

    const Client other = joinAnother();
    // Another player's present is refused in the same words before and after its owner has taken
    // it.
    EXPECT_EQ(other.call("onPresentReceive.api", form).outcome(), "unknown present");
    callTwice("onPresentReceive.api", form);
    EXPECT_EQ(other.call("onPresentReceive.api", form).outcome(), "unknown present");
    EXPECT_EQ(access.player().knives, before.knives + knives.integer("knife"));

    callTwice("onPresentAllReceive.api");
    // What is left after the knives is 1000 KP and one tool.
    EXPECT_EQ(access.player().kp, before.kp + 1000);
    EXPECT_EQ(access.player().tools.size(), before.tools.size() + 1);
    EXPECT_TRUE(player.ok("getPresent.api").list("present").empty());
    EXPECT_EQ(player.ok("getNotice.api")["present"].integer("id"), 0);
}

TEST_F(PlayerTest, AFullBoxRefusesToolsAndReceivingAllIsAllOrNothing) {
    // Joins the tool that is already among the new player's presents, which makes two.
    access.grantPresent({.tool = {Bread, 1}});
    const PlayerState state = access.player();
    const int owned = static_cast<int>(state.tools.size());

    access.setToolMax(owned + 1); // room for one of the two tools
    // expectRefusal also compares the account, so the tool that would have fitted must not have
    // been taken either.
    expectRefusal("onPresentAllReceive.api", "", "toolbox is full");
    access.setToolMax(owned);
    // The last present is the bread just granted. The ids from the earlier copy still hold, since
    // the refused call changed nothing.
    expectRefusal("onPresentReceive.api", fmt::format("id={}", state.presents.back().id), "toolbox is full");
    player.ok("onPresentReceive.api", fmt::format("id={}", state.presents.front().id)); // knives need no room
    access.setToolMax(owned + 2);
    player.ok("onPresentAllReceive.api");
}

TEST_F(PlayerTest, ACampaignCodeGivesEachPlayerOnePresent) {
    expectRefusal("onCampaignCodeInput.api", "ccode=AHOY&nickname=Anne", "unknown code");
    const Answer answer = player.ok("onCampaignCodeInput.api", "ccode=YOHOHO&nickname=Anne");
    // This code gives knives only, so the other fields of the gift are zero.
    for (const char* key : {"toolid", "level", "count", "kp"}) EXPECT_EQ(answer.integer(key), 0);
    EXPECT_EQ(answer.text("toolname"), "");
    EXPECT_NE(answer.text("description"), "");
    EXPECT_EQ(access.player().presents.back().gift, Gift{.knives = answer.integer("knife")});

    // Letter case does not matter: "yohoho" is the code that was just used as "YOHOHO".
    expectRefusal("onCampaignCodeInput.api", "ccode=yohoho&nickname=Anne", "code was used");
    joinAnother().ok("onCampaignCodeInput.api", "ccode=yohoho&nickname=Mary");
}

} // namespace
