/*
 * Feeds JSON answers to the managers for presents, shop items, notices and event banners and
 * checks which entries they keep and with what values. The managers are shared instances, so a
 * test that needs a fresh start in between purges one. They differ in how they treat a further
 * answer: the shop replaces its list, while the notices add to theirs. Much of the data is
 * deliberately odd, with large ids, wrong types and numbers out of range.
 */
#include "data/ZRMChargingItemManager.h"
#include "data/ZRMEventNoticeManager.h"
#include "data/ZRMNoticeManager.h"
#include "data/ZRMPresentManager.h"
#include "engine/core/Files.h"
#include "tavlo/TVLLocalizedString.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace {

using Presents = EngineTest;
using ShopCatalogue = EngineTest;
using Notices = EngineTest;

// The kinds are tried in the order kp, toolid, knife. The first row is KP although it has a knife
// too, and the second is a tool for the same reason. The third is dropped: its negative kp settles
// the kind, and the tool beside it does not save it.
TEST_F(Presents, AreOfTheFirstKindThatTheirRowFills) {
    auto& box = *ZRMPresentManager::sharedManager();
    box.loadPresent(Json::parse(R"({"present": [{"id": 5000000000, "kp": 6000000000, "count": 1, "knife": 1},
        {"id": 2, "count": 2, "toolid": 7, "level": 3, "knife": 1}, {"id": 3, "kp": -5, "toolid": 7}, {"id": 4, "knife": 3}]})"));

    ASSERT_EQ(box.getPresentCount(), 3);
    // Ids and amounts here exceed 32 bits.
    EXPECT_EQ(box.getPresentObject(0)->getPresentID()->getString(), "5000000000");
    // A cast to a reference throws on the wrong kind, so the kind is checked along with the value.
    EXPECT_EQ(dynamic_cast<ZRMPresentedKP&>(*box.getPresentObject(0)).getKP(), 6'000'000'000);
    const ZRMToolData* tool = dynamic_cast<ZRMPresentedTool&>(*box.getPresentObject(1)).getToolData();
    EXPECT_EQ(std::pair(tool->toolId, tool->level), std::pair(7, 3));
    EXPECT_EQ(dynamic_cast<ZRMPresentedMagicKnifes&>(*box.getPresentObject(2)).getMagicKnifes().size(), 3u);
}

TEST_F(Presents, LeaveTheBoxOnceReceivedAlsoWhenNeighbours) {
    auto& box = *ZRMPresentManager::sharedManager();
    box.loadPresent(Json::parse(
        R"({"present": [{"id": 1, "kp": 1}, {"id": 2, "kp": 1}, {"id": 3, "kp": 1}, {"id": 4, "kp": 1}]})"));
    // Presents 1 and 2 are received, 3 has a status that says it was not, and 4 has no status at
    // all. Deleting by index while moving forward would skip 2 once 1 is gone.
    for (const int index : {0, 1, 2})
        box.getPresentObject(index)->setStatusReceived(ZRMStatusPresentReceived::create(index < 2));
    box.deleteReceivedPresent();
    EXPECT_EQ(box.getPresentCount(), 2);
    EXPECT_EQ(box.getPresentObject(0)->getPresentID()->getValue(), 3);
}

TEST_F(ShopCatalogue, HoldsThePacksOfTheLatestSoundAnswer) {
    auto& shop = *ZRMChargingItemManager::sharedManager();
    const Json answer = Json::parse(R"({"chargingitem": [{"id": 5000000000, "marketitemid": 8, "name": "Few",
        "description": "A start", "price": 120, "productid": "knives.few", "knife": 2.5}, {"knife": -1e30}]})");
    // Loading the same answer twice gives two packs, not four, and an answer without the list
    // leaves the old packs in place.
    for (const Json& root : {answer, answer, Json::parse("{}")}) shop.loadChargingItem(root);

    ASSERT_EQ(shop.getChargingItemCount(), 2);
    const ZRMChargingItemObject& pack = *shop.getChargingItem(0);
    EXPECT_EQ(std::tuple(pack.getidentity(), pack.getMarketItemID()->getValue(), pack.getPrice()->getValue()),
              std::tuple(5'000'000'000, 8, 120));
    EXPECT_EQ(std::tuple(pack.getName(), pack.getDescription(), pack.getProductID()->getData()),
              std::tuple("Few", "A start", "knives.few"));
    // An amount of 2.5 comes out as three knives. The second pack's -1e30 does not fit an int, so
    // it must be caught before any conversion and gives none.
    EXPECT_EQ(pack.getMagicKnifeArr().size(), 3u);
    EXPECT_TRUE(shop.getChargingItem(1)->getMagicKnifeArr().empty());
    // An index outside the list, on either side, gives null.
    EXPECT_EQ(shop.getChargingItem(-1), nullptr);
    EXPECT_EQ(shop.getChargingItem(2), nullptr);
}

TEST_F(ShopCatalogue, APackIsOfferedWithItsAmountAndPrice) {
    // The text file takes the name for the default language, and the search path points at it
    // before the message is made. The amount and the price are set between the three strings,
    // without a thousands separator.
    writable().write(TVLLocalizedString::getFileName(TVLLocalizedString::getDefaultLanguage()), R"(<strings>
        <string key="message_magic_knives_buy1">Buy </string>
        <string key="message_magic_knives_buy2"> knives for </string>
        <string key="message_magic_knives_buy3"> yen?</string></strings>)");
    Files::setSearchPaths({writable().path()});
    auto& shop = *ZRMChargingItemManager::sharedManager();
    shop.loadChargingItem(Json::parse(R"({"chargingitem": [{"price": 1200, "knife": 12}]})"));
    EXPECT_EQ(shop.getChargingItem(0)->createConfirmMessage(), "Buy 12 knives for 1200 yen?");
}

TEST_F(Notices, TheOneAboutAPresentComesFirstUnlessItsIdIsZero) {
    auto& notices = *ZRMNoticeManager::sharedManager();
    notices.loadNotice(Json::parse(
        R"({"notice": [{"id": 1}], "present": {"id": 9, "title": "Gift", "body": "Look", "fontsize": 12}})"));
    // The second answer is added to the first, and its present has id 0 and is left out. The order
    // is then present 9, notice 1, notice 2.
    notices.loadNotice(Json::parse(R"({"notice": [{"id": 2}], "present": {"id": 0, "title": "None"}})"));

    ASSERT_EQ(notices.getNoticeCount(), 3);
    const ZRMNoticeData& first = *notices.getNoticeData(0);
    EXPECT_EQ(std::tie(first.title, first.body, first.fontSize), std::tuple("Gift", "Look", 12));
    EXPECT_EQ(notices.getNoticeData(2)->id, 2);
}

TEST_F(Notices, KeepTheUsualLetterSizeUnlessTheyGiveANumber) {
    // Only a JSON number changes the size from 14. A number in quotes does not count, and 16.8 is
    // cut to 16, not rounded.
    const struct {
        const char* fontSize;
        int shown;
    } cases[]{{"", 14},
              {R"(, "fontsize": "16")", 14},
              {R"(, "fontsize": null)", 14},
              {R"(, "fontsize": [12])", 14},
              {R"(, "fontsize": 12)", 12},
              {R"(, "fontsize": 16.8)", 16}};
    for (const auto& each : cases) {
        // Notices add up over several loads, so without the purge the count of 2 would fail from
        // the second case on.
        ZRMNoticeManager::purge();
        auto& notices = *ZRMNoticeManager::sharedManager();
        notices.loadNotice(Json::parse(
            fmt::format(R"({{"notice": [{{"id": 1{}}}], "present": {{"id": 2{}}}}})", each.fontSize, each.fontSize)));
        ASSERT_EQ(notices.getNoticeCount(), 2);
        EXPECT_EQ(notices.getNoticeData(0)->fontSize, each.shown) << each.fontSize;
        EXPECT_EQ(notices.getNoticeData(1)->fontSize, each.shown) << each.fontSize;
    }
}

TEST_F(Notices, AreAnnouncedOnlyAtTheFirstAskingAfterAStart) {
    // Holds the function, not the instance: purge discards the instance, and a reference kept
    // across it would dangle.
    const auto banners = ZRMEventNoticeManager::sharedManager;
    const Json answer =
        Json::parse(R"({"eventnotice": [{"id": 1, "mainpicfname": "a", "mainpicjumpurl": "b", "closebuttonfname": "c",
        "confirmmessage": "d", "confirmbtnok": "e", "confirmbtncancel": "f", "focusarea": 70, "priority": 2}]})");
    // The first asking uses up the announcement even though nothing is loaded yet, so the answer
    // that arrives later is not announced.
    EXPECT_FALSE(banners()->isShowNotice());
    banners()->loadNotice(answer);
    EXPECT_FALSE(banners()->isShowNotice());

    // The purge stands for a new start. This time the answer is there before the first asking,
    // which says yes just once.
    ZRMEventNoticeManager::purge();
    banners()->loadNotice(answer);
    EXPECT_TRUE(banners()->isShowNotice());
    EXPECT_FALSE(banners()->isShowNotice());

    const ZRMEventNoticeData& n = *banners()->getNoticeData(0);
    // Each text is one letter, so joining them shows at once whether any field was swapped or
    // lost.
    EXPECT_EQ(n.mainPicFileName + n.mainPicJumpUrl + n.closeButtonFileName + n.confirmMessage + n.confirmBtnOk +
                  n.confirmBtnCancel,
              "abcdef");
    EXPECT_EQ(std::tie(n.focusArea, n.priority), std::tuple(70, 2));
}

} // namespace
