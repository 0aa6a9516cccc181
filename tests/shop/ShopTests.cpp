/*
 * These tests drive the shop's dialogs and its purchase manager in a running scene, without a real
 * store. The fixture is the delegate of the three kinds of dialog and writes their events, as
 * plain numbers, into one list that the tests compare. Packs are loaded into the shared item
 * manager, and purchases are played by calling the manager's callbacks directly. Managers and
 * language are shared by the process, so a test sets up the stock, knives or language it depends
 * on.
 */
#include "app/ui/RecyclingList.h"
#include "data/ZRMChargingItemManager.h"
#include "data/ZRMStatusManager.h"
#include "shop/PendingPurchase.h"
#include "shop/ZRMKnifeRecommendLayerForTBox.h"
#include "shop/ZRMMapChargingItemListLayer.h"
#include "shop/ZRMTBoxExtendsConfirmLayer.h"
#include "tests/support/ApiTest.h"

#include <fmt/format.h>

namespace {

using Manager = ZRMInAppPurchaseManager;
using Row = ZRMChargingItemCellLayer;

/// Notes the events of all the shop's dialogs by their numbers.
class ShopTest : public ApiTest,
                 public ZRMChargingItemConfirmLayerDelegate,
                 public ZRMKnifeRecommendLayerForTBoxDelegate,
                 public ZRMTBoxExtendsConfirmLayerDelegate {
protected:
    /// Pack n holds n knives.
    static void stock(int packCount) {
        // The doubled braces are fmt's way to write one, and {0} is used twice: pack 2 becomes
        // {"id": 2, "knife": 2}.
        std::vector<std::string> packs;
        for (int n = 1; n <= packCount; ++n) packs.push_back(fmt::format(R"({{"id": {0}, "knife": {0}}})", n));
        const Json answer = Json::parse(fmt::format(R"({{"chargingitem": [{}]}})", fmt::join(packs, ",")));
        ZRMChargingItemManager::sharedManager()->loadChargingItem(answer);
    }

    // The caller must hold on to the returned reference: the manager's events reach the test only
    // while the dialog lives.
    Ref<ZRMChargingItemConfirmLayer> confirmation() {
        stock(1);
        auto* dialog = ZRMChargingItemConfirmLayer::create(ZRMChargingItemManager::sharedManager()->getChargingItem(0));
        dialog->setDelegate(this);
        return dialog;
    }

    // The buttons hang below the panel and not directly below the popup, so the tag is looked up
    // in two steps.
    static void tapInPanel(const PopupFrame* popup, int tag) {
        tap(popup->childByTag(PopupFrame::PanelTag)->childByTag(tag));
    }

    void onEventChargingItemConfirm(ZRMChargingItemConfirmLayer*, ZRMChargingItemConfirmEventType event) override {
        events.push_back(static_cast<int>(event));
    }
    void onEventKnifeRecommend(ZRMKnifeRecommendLayerForTBox*, ZRMKnifeRecommendEventType event) override {
        events.push_back(static_cast<int>(event));
    }
    void onEventTBoxExtendsConfirm(ZRMTBoxExtendsConfirmLayer*, ZRMTBoxExtendsConfirmEventType event) override {
        events.push_back(static_cast<int>(event));
    }

    // The numbers of different enumerations overlap, so a list makes sense only for one kind of
    // dialog at a time.
    std::vector<int> events;
};

// The list makes cells only for the rows near the view, so 40 packs must need no more than 6. A
// zero offset shows the end of the list, where index 39 is the pack of 40 knives.
TEST_F(ShopTest, ALongCatalogueScrollsToItsLastPackWithAFewRows) {
    constexpr int ListTag = 3, CountTag = 16;
    stock(40);
    auto* list = addTo(scene(), ZRMMapChargingItemListLayer::create(), 1)->child<RecyclingList<Row>>(ListTag);
    list->setViewOffset({});
    EXPECT_LE(list->cells().size(), 6u);
    EXPECT_EQ(list->cellAt(39)->childByTag(CountTag)->debugName(), "40");

    // An empty stock must give a layer without a list, not one with an empty list.
    stock(0);
    EXPECT_EQ(ZRMMapChargingItemListLayer::create()->childByTag(ListTag), nullptr);
}

// Two dialogs listen, and one is destroyed before the manager speaks. A single 7 shows that only
// the other was told; after that one goes too, the same call must add nothing.
TEST_F(ShopTest, OnlyTheLivingConfirmationHearsTheManager) {
    Ref<ZRMChargingItemConfirmLayer> closing = confirmation();
    Ref<ZRMChargingItemConfirmLayer> open = confirmation();
    step();
    closing.reset();
    Manager::getInstance()->didEndTransaction();
    EXPECT_EQ(events, std::vector{7});

    open.reset();
    Manager::getInstance()->didEndTransaction();
    EXPECT_EQ(events, std::vector{7});
}

// Only the data field is filled in, as if the rest had been lost. Checking an item must still
// answer 3 for a waiting purchase.
TEST_F(ShopTest, HalfARecordStillBlocksBuying) {
    const auto dialog = confirmation();
    PendingPurchase{.data = "order"}.save();
    Manager::getInstance()->checkChargingItem(1);
    EXPECT_EQ(events, std::vector{3});
}

TEST_F(ShopTest, OnlyTheWaitingPurchaseIsReportedAgain) {
    using Type = Manager::RetryData::Type;
    struct Case {
        Type type;
        const char *receipt, *data, *sign;
        void (*begin)();
    };
    // The first two kinds are recognised by their receipt, the third by its data and signature.
    const Case cases[] = {
        {Type::PurchaseReceipt, "r", "", "", [] { Manager::getInstance()->didEndPurchase("r"); }},
        {Type::RestoreReceipt, "r", "", "", [] { Manager::getInstance()->didEndRestore("r"); }},
        {Type::SignedData, "", "d", "s", [] { Manager::getInstance()->didEndPurchaseGPlay("d", "s"); }}};
    const auto dialog = confirmation();
    // The events are cleared before the retry, so the report made when the purchase began is not
    // counted.
    const auto reportsOfRetry = [&](const Case& purchase) {
        events.clear();
        auto* record = Manager::RetryData::create();
        record->set(purchase.type, purchase.receipt, purchase.data, purchase.sign);
        Manager::getInstance()->retryPurchase(record);
        step(2);
        return std::ranges::count(events, 4); // this server confirms nothing
    };
    for (const Case& each : cases) {
        each.begin();
        step(2);
        // The stranger comes first, to show that it neither gets a report nor disturbs the waiting
        // purchase. For signed data only the signature differs, so matching data alone must not be
        // enough.
        EXPECT_EQ(reportsOfRetry({each.type, "other", each.data, "other", nullptr}), 0);
        EXPECT_EQ(reportsOfRetry(each), 1);
    }
}

TEST_F(ShopTest, EachRefusedCheckHasItsOwnWordsInThePlayersLanguage) {
    using enum ZRMInAppPurchaseManagerCheckType;
    // Allowed and the unlisted value 7 must both give an empty text, while a pending purchase
    // shares the words of a refused one.
    const struct {
        const char* language;
        ZRMInAppPurchaseManagerCheckType result;
        std::string words;
    } cases[] = {
        {"ja", Allowed, ""},
        {"ja", Refused, "購入に失敗しました。"},
        {"ja", ToolBoxFull, "アイテムボックスがいっぱいです。"},
        {"ja", PurchasePending, "購入に失敗しました。"},
        {"ja", SoldOut, "売り切れのため、購入に失敗しました。"},
        {"ja", static_cast<ZRMInAppPurchaseManagerCheckType>(7), ""},
        {"en", Refused, "The purchase didn't go through."},
        {"en", ToolBoxFull, "Your tool box is full."},
        {"en", SoldOut, "Sold out! The purchase didn't go through."},
    };
    // The language outlives the test, so it is put back at the end. The loop uses EXPECT and not
    // ASSERT, which would return before that.
    const std::string language = TVLLocalizedString::getDefaultLanguage();
    for (const auto& each : cases) {
        TVLLocalizedString::setDefaultLanguage(each.language);
        TVLLocalizedString::purge(); // the texts already read are kept
        EXPECT_EQ(Manager::getErrorMessage(each.result), each.words) << each.language << static_cast<int>(each.result);
    }
    TVLLocalizedString::setDefaultLanguage(language);
    TVLLocalizedString::purge();
}

TEST_F(ShopTest, TheBoxPromptOffersTheExtensionOnlyForAKnife) {
    constexpr int Extend = 103, ToolBox = 104;
    // The same four taps are made with no knife and with one. The tap in the corner must add no
    // event, the extension reports 3 only with a knife, the tool box reports 2 and the close
    // button 1.
    for (const int knives : {0, 1}) {
        ZRMStatusManager::sharedManager()->setmagicknifes(ZRMMagicKnife::createArray(knives));
        auto* prompt = ZRMKnifeRecommendLayerForTBox::create();
        prompt->setDelegate(this);
        prompt->open(scene(), 1);
        wait(0.5f);
        tap(Vec2{5, 5});
        tapInPanel(prompt, Extend);
        tapInPanel(prompt, ToolBox);
        tap(prompt->childByTag(PopupFrame::CloseTag));
        // The exchange also empties the list for the second round.
        EXPECT_EQ(std::exchange(events, {}), (knives ? std::vector{3, 2, 1} : std::vector{2, 1}));
        prompt->removeSelf();
    }
}

TEST_F(ShopTest, TheExtensionConfirmationReportsYesAndNo) {
    auto* dialog = ZRMTBoxExtendsConfirmLayer::create(this);
    dialog->open(scene(), 1);
    wait(0.5f);
    // Button 102 must report 2 and button 103 must report 1, in the order of the taps.
    tapInPanel(dialog, 102);
    tapInPanel(dialog, 103);
    EXPECT_EQ(events, (std::vector{2, 1}));
}

} // namespace
