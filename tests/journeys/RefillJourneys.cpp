/*
 * Plays the offer to refill stamina with a knife, made when a stage is challenged without any,
 * against a test server whose figures, faults and call counts the tests control. startWornOut()
 * sets the figures, runIntoThePrompt() brings up the offer, and answer() goes on through the
 * confirmation. The tests then compare what the server counted and holds with what the screens
 * show.
 */
#include "tests/support/MapJourney.h"

#include "data/ZRMStatusManager.h"
#include "map/ZRMMapLayer.h"
#include "scenes/ZRMMenuScene.h"
#include "scenes/hub/ZRMMenuStatusLayer.h"
#include "server/TestAccess.h"

namespace {

using Prompt = ZRMMapKnifeRecommendLayer;
using server::Fault;

const std::string Yes = "zrm_r_ready_charge_use_bottun_1";
const std::string No = "zrm_r_ready_charge_use_bottun_2";
const std::string RefillCall = "onStaminaRecoverFull.api";

class Refill : public MapJourney, public ZRMStatusManagerDelegate {
protected:
    void startWornOut(int knives) {
        startAtHub([&] {
            server().setStamina(0);
            server().setKnives(knives);
        });
    }

    // Needs a player without stamina, as startWornOut() leaves one, for the prompt to come.
    void runIntoThePrompt() {
        challengeStage(1);
        until("ZRMMapKnifeRecommendLayer");
        untilGone("ZRMMapStageDetailLayer");
        wait(0.4f);
    }

    // Null when the panel has no such button, which the test without knives relies on; choose()
    // needs one that is there.
    static Node* inPrompt(Prompt::Tag tag) { return find<Prompt>()->childByTag(Prompt::PanelTag)->childByTag(tag); }

    /// In the corner that a touch area of the wrong scale would miss.
    void choose(Prompt::Tag button) { tap(inPrompt(button)->worldFrame().centre() + Vec2{40, 12}); }

    // Returns once the confirmation is gone, which says nothing of the server's answer, so callers
    // wait for the effect themselves.
    void answer(const std::string& button) {
        runIntoThePrompt();
        snap("refill-prompt");
        choose(Prompt::UseButton);
        untilGone("ZRMMapKnifeRecommendLayer");
        wait(0.2f);
        snap("refill-confirm");
        tap(button);
        untilGone("ZRMMapStaminaRecoverConfirmLayer");
    }

    void closeAlert(ZRMAlertButtonType button) {
        tap(ZRMAlertLayer::getButtonName(button));
        untilGone("ZRMAlertLayer");
    }

    static std::string shown(ZRMMenuStatusLayer::Tag tag) { return hub()->statusBar()->childByTag(tag)->debugName(); }

    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(Refill, CostsOneKnifeAndOnlyAfterAYes) {
    startWornOut(77);
    ZRMStatusManager::sharedManager()->registDelegate(this);
    answer(No);
    EXPECT_EQ(server().callCount(RefillCall), 0);

    // The No left stamina at 0, so the same stage asks again; 77 knives less one gives the 76
    // waited for.
    answer(Yes);
    until("76");
    EXPECT_EQ(server().player().stamina, server().player().staminaMax);
    expectClientAndServerAgree();

    // The refill may already have called refresh(), so the count starts anew and one refresh must
    // give exactly 1.
    refreshes = 0;
    ZRMStatusManager::sharedManager()->refresh();
    EXPECT_EQ(refreshes, 1) << "the reload lost the status's listeners";
}

TEST_F(Refill, WithoutAKnifeOnlyTheShopIsOffered) {
    startWornOut(0);
    runIntoThePrompt();
    snap("refill-no-knife");
    EXPECT_FALSE(inPrompt(Prompt::UseButton));
    EXPECT_FLOAT_EQ(inPrompt(Prompt::BuyButton)->worldFrame().centre().x, 160);
    choose(Prompt::BuyButton);
    until("ZRMMapChargingItemListLayer");
}

TEST_F(Refill, ThatFailsSaysSoIsNeverSentAgainAndLeavesTheServersFiguresOnShow) {
    const std::pair<std::string, Fault> failures[]{
        {RefillCall, Fault::Refused},      {RefillCall, Fault::Maintenance},      {RefillCall, Fault::NoConnection},
        {RefillCall, Fault::LostAnswer},   {RefillCall, Fault::ServerError},      {"getStatus.api", Fault::Refused},
        {"getStatus.api", Fault::Garbage}, {"getStatus.api", Fault::NoConnection}};
    // Nine knives outlast the eight rounds, even if each costs one.
    startWornOut(9);
    for (const auto& [operation, fault] : failures) {
        SCOPED_TRACE(operation + ", fault " + std::to_string(static_cast<int>(fault)));
        // Back to 0, because a round that fails only in getStatus.api has refilled the stamina.
        server().setStamina(0);
        server().forgetCalls();
        server().failOnce(operation, fault);
        answer(Yes);
        until("ZRMAlertLayer");
        wait(0.5f);
        snap("refill-failed");
        closeAlert(ZRMAlertButtonTypeRetry);
        wait(0.5f);
        EXPECT_EQ(server().callCount(RefillCall), 1);
        // A failed refill is followed by one reload; a failed reload is one call and its repeat
        // the second.
        EXPECT_EQ(server().callCount("getStatus.api"), operation == RefillCall ? 1 : 2)
            << "the status is reloaded after every refill, and again until it comes";
        expectClientAndServerAgree();
        EXPECT_EQ(shown(ZRMMenuStatusLayer::Stamina), std::to_string(server().player().stamina));
        EXPECT_EQ(shown(ZRMMenuStatusLayer::MagicKnives), std::to_string(server().player().knives));
    }
}

TEST_F(Refill, IsNotOfferedWhenABossAsksForAHigherRate) {
    startAtHub();
    challengeStage(102);
    until("ZRMAlertLayer");
    untilGone("ZRMMapBossStageDetailLayer");
    wait(0.3f);
    snap("map-rate");
    EXPECT_FALSE(sees("ZRMMapKnifeRecommendLayer"));
    closeAlert(ZRMAlertButtonTypeOK);
    openStage(101);
    EXPECT_TRUE(sees("ZRMMapBossStageDetailLayer"));
}

} // namespace
