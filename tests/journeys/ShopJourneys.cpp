/*
 * Plays purchases in the knife shop against a store and a server that the tests steer. The fixture
 * brings the game to the hub with a known stock and opens the shop; its helpers pick a pack,
 * answer the store, then read and close the alert that tells the outcome. A pending purchase saved
 * on the device ties the steps together: it outlives a restart, and the next start reports it to
 * the server again. That is why stock is compared after a relaunch, and why the parameterised
 * tests break a purchase off at different moments.
 */
#include "api/ZRMAPI.h"
#include "data/ZRMStatusManager.h"
#include "scenes/ZRMMenuScene.h"
#include "shop/PendingPurchase.h"
#include "shop/ZRMMapChargingItemListLayer.h"
#include "shop/ZRMTBoxExtendsConfirmLayer.h"
#include "tavlo/TVLStringUtil.h"
#include "tests/support/Journey.h"

using server::Fault;

namespace {

constexpr const char* Check = "chkChargingItemSelection.api";
constexpr const char* Report = "onChargingSelection.api";
// With 6 knives to the pack, one purchase must end at 47 and two at 53.
constexpr int KnivesBefore = 41;
constexpr int PackIndex = 1;
constexpr int KnivesInPack = 6;

using Shop = ZRMMapChargingItemListLayer;

class ShopJourney : public Journey {
protected:
    void SetUp() override {
        startAtHub([this] { server().setKnives(KnivesBefore); });
        openShop();
    }

    desktop::SandboxStore& store() { return game().activity().store(); }

    // Calls the hub's handler instead of tapping a button, so it works from whichever tab is open.
    void openShop() {
        hub()->onMKShop();
        until("ZRMMapChargingItemListLayer");
        untilHub();
    }

    void choosePack() {
        // Rows are matched by their own index, not by their place in the result. If none matches,
        // nothing is tapped and the wait below fails.
        for (auto* row : findAll<ZRMChargingItemCellLayer>()) {
            if (row->getIndex() == PackIndex) tap(row->children().back().get());
        }
        until("ZRMChargingItemConfirmLayer");
    }

    // Leaves the store unanswered, so that the caller can accept, decline or expect the purchase
    // to stop earlier.
    void askToBuy() {
        choosePack();
        tap("zrm_r_mkshop_charge_use_button");
    }

    void buy() {
        askToBuy();
        answerStore(true);
    }

    /// Waits for an alert, checks that nothing else is in the player's way, and gives its number.
    int nextAlert() {
        until("ZRMAlertLayer");
        // Gives the loading overlay and the confirm layer time to go, so that the checks catch one
        // that stays, not one that is still closing.
        wait(1);
        EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);
        EXPECT_FALSE(sees("ZRMChargingItemConfirmLayer"));
        return find<ZRMAlertLayer>()->getAlertTag();
    }

    void closeAlert(ZRMAlertButtonType button = ZRMAlertButtonTypeOK) {
        // The reference keeps the node alive after it leaves the scene; without it, asking for its
        // parent could touch a destroyed object. Waiting for this very node also keeps a following
        // alert from being mistaken for it.
        const Ref<Node> alert = find<ZRMAlertLayer>();
        tap(ZRMAlertLayer::getButtonName(button));
        until([&] { return !alert->parent(); }, "the alert to go");
    }

    void expectOutcome(Shop::AlertTag outcome) {
        EXPECT_EQ(nextAlert(), outcome);
        closeAlert();
    }

    /// On the server, in the game's data and in the status bar.
    void expectKnives(int count) {
        EXPECT_EQ(server().player().knives, count);
        EXPECT_EQ(ZRMStatusManager::sharedManager()->getMagicKnifeCount(), count);
        EXPECT_TRUE(sees(std::to_string(count)));
    }

    // Only the game starts anew. The server keeps its stock, its call counts and the failures a
    // test has set.
    void restartGame() {
        launch();
        untilHub();
        wait(0.5f);
    }

    void expectSettledAfterRestart(int knives) {
        restartGame();
        expectKnives(knives);
        // A record left behind would be reported once more at the next start.
        EXPECT_FALSE(PendingPurchase::load().exists());
    }
};

TEST_F(ShopJourney, APackIsBoughtAndTheWayBackLeadsToTheScreenBefore) {
    openTab(ZRMMenuTypeTreasure);
    openShop();
    snap("shop");
    choosePack();
    tap("zrm_r_ready_charge_use_bottun_2");
    untilGone("ZRMChargingItemConfirmLayer");
    // Cancelling must happen before the server is asked whether the pack may be bought.
    EXPECT_EQ(server().callCount(Check), 0);

    choosePack();
    wait(0.5f);
    snap("shop-confirm");
    tap("zrm_r_mkshop_charge_use_button");
    wait(1);
    snap("shop-store");
    answerStore(true);
    EXPECT_EQ(nextAlert(), Shop::SuccessAlert);
    snap("shop-bought");
    closeAlert();
    expectKnives(KnivesBefore + KnivesInPack);
    EXPECT_FALSE(PendingPurchase::load().exists());

    tap("zrm_r_common_btn_return");
    until("ZRMTreasureLayer");
}

TEST_F(ShopJourney, AnUnconfirmedPurchaseBlocksBuyingButNeverTheStart) {
    server().failAlways(Report, Fault::Refused);
    buy();
    expectOutcome(Shop::FailureAlert);

    restartGame();
    // One report came from the purchase, the other from the restart, which reached the hub
    // although it was refused.
    EXPECT_EQ(server().callCount(Report), 2);
    server().forgetCalls();
    openShop();
    askToBuy();
    expectOutcome(Shop::FailureAlert);
    // The open purchase stops the new one before the server's check, so no second order can be
    // paid on top of it.
    EXPECT_EQ(server().callCount(Check), 0);

    server().stopFailing();
    // The restart delivers the first pack, 41 + 6 = 47; the next purchase then brings 53.
    expectSettledAfterRestart(KnivesBefore + KnivesInPack);
    openShop();
    buy();
    expectOutcome(Shop::SuccessAlert);
    expectKnives(KnivesBefore + 2 * KnivesInPack);
}

TEST_F(ShopJourney, AStoreThatAnswersWithReceiptsExplainsOnlySomeOfItsFailures) {
    const std::string aborted = TVLStringUtil::fill(localized("message_purchase_aborted"), 1001);
    const std::pair<int, std::string> cases[] = {
        {1000, ""}, {1001, aborted}, {1002, ""}, {1008, ""}, {1009, localized("message_purchase_nothing_to_restore")}};
    for (const auto& [code, message] : cases) {
        ZRMInAppPurchaseManager::getInstance()->didEndFailed(code);
        wait(0.5f);
        if (code == 1001) snap("purchase-aborted");
        if (code == 1009) snap("nothing-to-restore");
        // For a code that should stay silent, the search is for the dialog's OK button, which must
        // be missing.
        ASSERT_EQ(sees(message.empty() ? "OK" : message), !message.empty()) << code;
        if (!message.empty()) tapInDialog("OK");
        wait(0.5f);
    }
}

TEST_F(ShopJourney, TheWarningOfAFullBoxLeadsToItsExtensionOrToTheBox) {
    // Closing this alert makes the hub show the prompt about the full box; the given button then
    // answers that prompt.
    const auto choose = [this](const std::string& button) {
        ZRMAlertLayer::create("", "", ZRMAlertButtonTypeOK, ZRMAlertButtonTypeNone, hub())
            ->open(hub(), ZRMMenuScene::BoxFullAtStageTag, ZRMMenuScene::BoxFullAtStageAlert);
        closeAlert();
        wait(0.5f);
        snap("box-prompt");
        tap(button);
        untilGone("ZRMKnifeRecommendLayerForTBox");
    };
    const int sizeBefore = server().player().toolMax;
    choose("zrm_r_tools_charge_use_bottun");
    EXPECT_EQ(nextAlert(), ZRMMenuScene::BoxExtendedAlert);
    closeAlert();
    EXPECT_GT(server().player().toolMax, sizeBefore);
    expectClientAndServerAgree();

    choose("zrm_r_tools_charge_toolbox_bottun");
    EXPECT_EQ(ZRMMenuManager::sharedManager()->getNowMenuType(), ZRMMenuTypeTools);

    // The hub extends the box without asking again, but the question is there to be asked.
    ZRMTBoxExtendsConfirmLayer::create()->open(hub(), ZRMMenuScene::BoxFullAtStageTag);
    wait(0.5f);
    snap("box-extension");
    find<ZRMTBoxExtendsConfirmLayer>()->closeWithAnim();
    untilGone("ZRMTBoxExtendsConfirmLayer");
}

// Declared ahead because Breakdown points to functions that take it, while the class itself has
// Breakdown as its parameter.
class BrokenPurchase;

/// One step of a purchase that goes wrong, played up to the moment when the player has the screen again.
struct Breakdown {
    const char* name;
    // Decides the expected stock after the restart: 47 if true, 41 if not.
    bool storeTookTheOrder;
    void (*play)(BrokenPurchase&);
};

class BrokenPurchase : public ShopJourney, public testing::WithParamInterface<Breakdown> {
public:
    // The lambdas capture nothing, so they convert to plain function pointers, and being written
    // inside the class they may call its private steps.
    static std::vector<Breakdown> all() {
        return {{"Store", false, [](BrokenPurchase& game) { game.failStoreInEveryWay(); }},
                {"KilledBeforeTheStoreAnswers", true, [](BrokenPurchase& game) { game.stopAfterPaying(); }},
                {"KilledBeforeTheServerAnswers", true, [](BrokenPurchase& game) { game.stopWhileReporting(); }}};
    }

private:
    void failStoreInEveryWay() {
        askToBuy();
        answerStore(false);
        expectOutcome(Shop::FailureAlert);

        // Here two messages follow each other: the dialog with the store's code, then the shop's
        // own failure alert.
        store().failNextOrder(-1001);
        buy();
        until(TVLStringUtil::fill(localized("message_purchase_aborted"), -1001));
        tapInDialog("OK");
        expectOutcome(Shop::FailureAlert);

        // Comes last, since nothing in this method opens the store again.
        store().setOpen(false);
        askToBuy();
        until(localized("message_purchase_unavailable"));
        snap("purchase-unavailable");
        tapInDialog("OK");
        expectOutcome(Shop::FailureAlert);
    }

    void stopAfterPaying() {
        store().holdAnswers(true);
        buy();
        wait(1);
        // The order is placed but the game has not heard of it, so there is nothing to report yet.
        EXPECT_EQ(server().callCount(Report), 0);
    }

    void stopWhileReporting() {
        stopAfterPaying();
        store().holdAnswers(false);
        // Hands over the held answer. The purchase must be on the device at once, before the
        // server has replied, or a restart now would lose it.
        store().update();
        EXPECT_TRUE(PendingPurchase::load().exists());
    }
};

TEST_P(BrokenPurchase, CreditsTheKnivesOnceIfTheStoreTookTheOrder) {
    GetParam().play(*this);
    expectSettledAfterRestart(KnivesBefore + (GetParam().storeTookTheOrder ? KnivesInPack : 0));
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, BrokenPurchase, testing::ValuesIn(BrokenPurchase::all()),
                         [](const auto& each) { return each.param.name; });

} // namespace
