/*
 * Plays battles against a test server, from the hub through the barrel to the result dialogs, and
 * compares what the player ends up with on both sides. The tests prepare the server or the live
 * barrel first, then stab, win, lose or quit, and look at the server's player and its record of
 * calls. Values to compare with are copied before the step that changes them, because the server's
 * player changes underneath. The later tests make the server fail or refuse, and check which ways
 * out the alerts offer.
 */
#include "api/ZRMAPI.h"
#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "data/ZRMStatusManager.h"
#include "scenes/battle/ZRMBattleScene.h"
#include "shop/ZRMMapChargingItemListLayer.h"
#include "tests/support/BattleJourney.h"
#include "tests/support/ResultSteps.h"

#include <fmt/format.h>

namespace {

using server::Fault;
using Names = std::vector<std::string>;

class Battle : public BattleJourney {
protected:
    static constexpr int RareTreasure = 11, CommonTreasure = 12, CommonEventTreasure = 9012;

    /// Lets the time pass, with a picture at each of these moments.
    void film(const std::string& name, std::initializer_list<float> moments) {
        // The moments count from the call and must ascend, as each wait is the difference from the
        // one before: {1.1, 1.3} waits 1.1 seconds and then 0.2.
        for (float before = 0; const float moment : moments) {
            wait(moment - std::exchange(before, moment));
            snap(fmt::format("{}-{:.2f}", name, moment));
        }
    }

    /// Empties the barrel of all but the pirate, who moves to that hole.
    static void leaveOnlyThePirate(int index) {
        for (ZRMBattleHoleData* hole : battle().getHolesToPlayer()) {
            // Assigning through the base resets the part that the rules know, with the index
            // carried over, and leaves alone whatever the client's own type adds.
            static_cast<rules::Hole&>(*hole) = {.holeIndex = hole->holeIndex};
        }
        battle().getHole(index)->holeType = ZRMHoleType::Pirate;
    }

    /// Starts a battle that has the player as its only stabber.
    void startAgainstTheKraken() {
        startBattle(KrakenStage);
        // With the pirate in the last hole, a test can stab upwards from hole 0 without ending the
        // battle early.
        leaveOnlyThePirate(battle().getHoleNum() - 1);
    }

    /// In the shop: the first pack, and back.
    void buyKnives() {
        until("ZRMChargingItemCellLayer");
        film("battle-shop", {0.5f});
        // The last child of the first cell is the one to tap.
        tap(findAll<ZRMChargingItemCellLayer>().front()->children().back().get());
        tap("zrm_r_mkshop_charge_use_button");
        answerStore(true);
        tap("zrm_r_common_alert_button_ok");
        untilGone("ZRMAlertLayer");
        tap("zrm_r_common_btn_return");
    }

    /// The nodes of the barrel view whose files have this in their names.
    static int countInBarrel(const std::string& name, const Node* node = find<ZRMBattleBaseLayer>()) {
        // Counts the node itself and then everything below it. The default start is looked up anew
        // at each call, so it is the barrel view of the moment.
        int count = node->debugName().find(name) != std::string::npos;
        for (const Node* child : node->children()) count += countInBarrel(name, child);
        return count;
    }

    std::string lastField(const std::string& operation, const std::string& field) {
        // Later calls overwrite earlier ones, so the last one wins. The result is empty if the
        // operation was never called, and at() throws if the call lacked the field.
        std::string value;
        for (const server::ReceivedCall& call : server().calls()) {
            if (call.operation == operation) value = call.fields.at(field);
        }
        return value;
    }

    static std::string music() { return ZRMSoundUtils::getInstance()->getNowPlayingBGMFilename(); }
};

TEST_F(Battle, AWinBringsHomeThePotAndTheTreasureAndOpensTheNextStage) {
    // With 99 experience, this one win is enough to reach the next level, which puts the level-up
    // dialog among those expected below.
    startAtHub([this] { server().setExp(99); });
    const server::PlayerState before = server().player();
    server().forceTreasure(RareTreasure);
    challengeStage(FirstStage);
    until("ZRMBattleCoundDownLayer");
    film("battle-count-down", {1.1f, 1.3f, 2.3f, 3.3f, 4.1f, 4.4f});
    awaitFirstTurn();
    EXPECT_EQ(music(), "zrm_s_battle_bgm");
    EXPECT_EQ(ZRMStatusManager::sharedManager()->getstamina(), server().player().stamina);
    film("battle-first-turn", {0.5f, 2});
    tap("Anne");
    until("zrm_r_battle_player_detail_back.png");
    snap("battle-own-detail");
    tap("zrm_r_battle_player_detail_back.png");
    untilGone("zrm_r_battle_player_detail_back.png");

    // The pot is read while the battle is still there to be asked.
    const int pot = battle().getKP();
    // Added to the running battle directly, so that the result has a tool to show without one
    // having to be found in the barrel.
    battle().addTool(ZRMToolData::create(40, 1));
    stabHole(battle().getHoleHit()->holeIndex);
    film("battle-win", {0.05f, 0.3f, 0.8f, 2.2f, 2.35f, 2.5f, 2.9f, 3.2f, 3.8f, 4.8f});
    EXPECT_EQ(music(), "");
    leaveBattle();

    // The dialogs are compared as a list, so their order counts as well as their presence.
    EXPECT_EQ(closeResultDialogs(*this),
              (Names{"ZRMBattleResultInfoLayer", "ZRMBattleResultTreasureInfoLayer", "ZRMBattleResultLevelUpInfoLayer",
                     "ZRMBattleResultNewStageInfoLayer", "ZRMBattleResultToolInfoLayer"}));
    openStage(FirstStage + 1);
    EXPECT_TRUE(sees("ZRMMapStageDetailLayer"));

    EXPECT_EQ(server().player().kp, before.kp + pot);
    // Comparing the whole map also proves that no other treasure came along.
    EXPECT_EQ(server().player().treasures, (std::map<int, int>{{RareTreasure, 1}}));
    expectClientAndServerAgree();
}

TEST_F(Battle, ALostBattleGoesOnWithAKnifeBoughtInTheShop) {
    // Without a knife the player cannot simply go on, so the way leads through the shop.
    startAtHub([this] { server().setKnives(0); });
    server().forceTreasure(RareTreasure);
    startBattle(FirstStage);
    loseBattle();
    film("battle-continue", {0.6f});

    tap("zrm_r_gacha_btn_buy");
    buyKnives();
    // Taken between the purchase and the continue, so that the check below sees the price of going
    // on alone: one knife.
    const int bought = server().player().knives;
    tap("zrm_r_battle_continue_btn_yes");
    until(isMyTurn, "the battle to go on");
    EXPECT_EQ(server().player().knives, bought - 1);
    EXPECT_EQ(music(), "zrm_s_battle_bgm");
    film("battle-continued", {1.5f});
    EXPECT_TRUE(sees("ZRMBattleZorumaLayer"));

    winBattle();
    leaveBattle();
    EXPECT_EQ(server().player().treasures.count(RareTreasure), 1u);
    expectClientAndServerAgree();
}

TEST_F(Battle, GivingUpWinsNothingAndSpendsTheItem) {
    startAtHub();
    const server::PlayerState before = server().player();
    startBattle(FirstStage);
    useTool(ZRMSKILLSOCKET::OneTime);
    loseBattle();
    tap("zrm_r_battle_continue_btn_no");
    film("battle-lose", {1.5f});
    leaveBattle();

    EXPECT_EQ(server().player().kp, before.kp);
    EXPECT_EQ(server().player().knives, before.knives);
    // The item is gone although the battle was lost. The knives are untouched, since nobody paid
    // to go on.
    EXPECT_EQ(server().player().tools.size(), before.tools.size() - 1);
    EXPECT_EQ(closeResultDialogs(*this), Names{});
    expectClientAndServerAgree();
}

TEST_F(Battle, TheExitButtonAsksFirstAndReportsNothing) {
    startAtHub();
    startBattle(FirstStage);
    tap("zrm_r_battle_exit");
    film("battle-exit", {0.4f});
    tap("zrm_r_common_alert_button_no");
    untilGone("ZRMAlertLayer");

    tap("zrm_r_battle_exit");
    tap("zrm_r_common_alert_button_yes");
    until("ZRMMenuScene");
    // Quitting reports no result to the server. The battle played afterwards shows that the
    // abandoned one does not stand in the way.
    EXPECT_EQ(server().callCount("onBattleEnd.api"), 0);
    EXPECT_EQ(music(), "zrm_s_menu_bgm");

    startBattle(FirstStage);
    winBattle();
}

TEST_F(Battle, ABattleStartedRightAfterAQuitOrAKilledGameCostsItsStamina) {
    constexpr int FirstStageStamina = 2;
    startAtHub([this] { server().setStamina(10); });
    startBattle(FirstStage);
    // Measured after the first start, so the checks do not depend on what that one cost. From 8,
    // say, the next two starts must leave 6 and then 4.
    const int afterFirst = server().player().stamina;
    tap("zrm_r_battle_exit");
    tap("zrm_r_common_alert_button_yes");
    until("ZRMMenuScene");

    startBattle(FirstStage);
    EXPECT_EQ(server().player().stamina, afterFirst - FirstStageStamina);
    startAtHub(); // the game is killed in the battle
    startBattle(FirstStage);
    EXPECT_EQ(server().player().stamina, afterFirst - 2 * FirstStageStamina);
    expectClientAndServerAgree();
}

TEST_F(Battle, ABeatenBossLeavesItsToolBesideAllThatWasFound) {
    startAtHub();
    const server::PlayerState before = server().player();
    startAgainstTheKraken();
    EXPECT_EQ(music(), "zrm_s_battle_bgm_boss");
    const int pot = battle().getKP();
    // The barrel was emptied above, so these are the only finds in it and the sums at the end can
    // be exact.
    battle().getHole(5)->putKP(120);
    battle().getHole(7)->putTool(43, 1);

    // Holes 5 to 9 make up one row. The first four stabs must not raise str, and the fifth, which
    // completes the row, must.
    for (int hole = 5; hole < 10; ++hole) {
        awaitTurn();
        const int str = battle().getPlayerSelf()->str;
        stabHole(hole);
        EXPECT_EQ(battle().getPlayerSelf()->str > str, hole == 9) << "only the full row pays";
        film(fmt::format("battle-boss-stab{}", hole), {0.35f, 0.5f});
    }
    awaitTurn();
    stabHole(battle().getHoleHit()->holeIndex);
    film("battle-boss-win", {2.5f, 3.1f, 3.6f});
    leaveBattle();

    EXPECT_EQ(server().player().kp, before.kp + pot + 120);
    // One tool comes from hole 7 and the other from the boss.
    EXPECT_EQ(server().player().tools.size(), before.tools.size() + 2);
    EXPECT_EQ(closeResultDialogs(*this), (Names{"ZRMBattleResultInfoLayer", "ZRMToolsDetailLayer"}));
    expectClientAndServerAgree();
}

TEST_F(Battle, ABossWhoseTurnsRunOutAttacksAndAContinueGivesThemBack) {
    startAtHub();
    const server::PlayerState before = server().player();
    startAgainstTheKraken();
    // One turn is left, so the next stab uses it up and the attack follows.
    ZRMBattleManagerHelper::setBossTurnCount(1);
    stabHole(0);
    film("battle-boss-attack", {2, 5, 6.5f});
    tap("zrm_r_battle_continue_btn_yes");
    untilGone("ZRMBattleOverContinueLayer");
    until(isMyTurn, "the battle to go on");
    EXPECT_EQ(ZRMBattleManagerHelper::getBossTurnCount(), ZRMBattleManagerHelper::getBossTurnCountMax());

    stabHole(1);
    wait(3.2f);
    EXPECT_FALSE(isMyTurn()) << "the boss's turn is as long as ever, for the barrel is locked that long";

    loseBattle();
    tap("zrm_r_battle_continue_btn_no");
    leaveBattle();
    EXPECT_EQ(closeResultDialogs(*this), Names{});
    // A lost battle is reported with status 2, where the event test below expects 1 for a win.
    EXPECT_EQ(lastField("onBattleBossEnd.api", "status"), "2");
    // The battle was lost twice but continued once, so one knife is missing.
    EXPECT_EQ(server().player().knives, before.knives - 1);
    EXPECT_EQ(server().player().tools, before.tools);
    expectClientAndServerAgree();
}

TEST_F(Battle, APromptedPassCostsTwoBossTurnsButBringsOneAttack) {
    startAtHub();
    startAgainstTheKraken();
    ZRMBattleManagerHelper::setBossTurnCount(3);
    // Each pass takes two turns: 3 becomes 1, and the second pass stops at 0 instead of going to
    // -1.
    for (const int turnsLeft : {1, 0}) {
        awaitTurn();
        // Without strength the stab brings up the question. It is set in each round, since
        // strength may have returned by the next turn.
        battle().getPlayerSelf()->str = 0;
        stabHole(0);
        film("battle-pass", {0.4f});
        tap("zrm_r_common_alert_button_yes");
        EXPECT_EQ(ZRMBattleManagerHelper::getBossTurnCount(), turnsLeft);
    }
    // Long enough for a second attack to show itself, if the second pass had set one off.
    wait(10);
    EXPECT_EQ(findAll<ZRMBattleOverContinueLayer>().size(), 1u);
    EXPECT_EQ(server().callCount("onBattleBossContinue.api"), 1);
}

TEST_F(Battle, AnEventStageHasItsOwnBarrelAndCalls) {
    startAtHub();
    server().forceTreasure(CommonEventTreasure);
    startBattle(EventStage);
    film("battle-event", {2});
    EXPECT_TRUE(sees(fmt::format("zrm_r_event_taru_body_{}", CommonEventTreasure)));
    loseBattle();
    tap("zrm_r_battle_continue_btn_yes");
    until(isMyTurn, "the battle to go on");
    winBattle();
    leaveBattle();

    EXPECT_EQ(closeResultDialogs(*this).at(1), "ZRMBattleResultTreasureInfoLayer");
    // The loss itself makes one call and the choice to go on makes another. In the test above
    // nobody chooses, and the count stays at 1.
    EXPECT_EQ(server().callCount("onBattleEventContinue.api"), 2);
    EXPECT_EQ(lastField("onBattleEventEnd.api", "status"), "1");
    EXPECT_EQ(server().player().treasures.count(CommonEventTreasure), 1u);
    expectClientAndServerAgree();
}

TEST_F(Battle, TheStabbingToolsShowTheirWork) {
    const std::pair<int, std::string> toolsAndPictures[] = {{13, "zrm_r_tools_effect_14_pop_"},
                                                            {15, "zrm_r_tools_effect_15_"},
                                                            {77, "zrm_f_tools_effect_38"},
                                                            {76, "zrm_f_tools_effect_toolid_76"}};
    startAtHub([&] {
        // The slots are filled in the order of the list, and the sockets below are counted in the
        // same order, so each tool is used from the slot it was given.
        for (int slot = 1; const auto& each : toolsAndPictures) server().grantTool({each.first, 5}, slot++);
    });
    startBattle(KrakenStage);

    for (int socket = 1; const auto& [tool, picture] : toolsAndPictures) {
        // The tools change the barrel, so each one starts with a fresh barrel and full strength.
        leaveOnlyThePirate(battle().getHoleNum() - 1);
        battle().getPlayerSelf()->str = battle().getPlayerSelf()->strMax;
        useTool(static_cast<ZRMSKILLSOCKET>(socket++));
        wait(2);
        stabHole(0);
        film(fmt::format("battle-tool{}", tool), {0.28f});
        // The effect must be there exactly once right after the stab, and must have left the
        // barrel by the player's next turn.
        EXPECT_EQ(countInBarrel(picture), 1) << picture;
        while (isMyTurn()) stabHole(openHole(ZRMHoleType::Plain)->holeIndex);
        awaitTurn();
        EXPECT_EQ(countInBarrel(picture), 0) << picture;
    }
}

// When the server fails

TEST_F(Battle, ABannerTappedBeforeTheAnswerWaitsForIt) {
    startAtHub();
    startBattle(FirstStage);
    stabHole(battle().getHoleHit()->holeIndex);
    while (!sees("ZRMBattleResultLayer")) step();
    auto* scene = find<ZRMBattleScene>();
    scene->onEventBattleOver(nullptr, ZRMBattleOverEventType::BannerTapped); // no finger is as quick as this server
    // One request is still open, so the tap must not leave the battle yet. The hub may appear once
    // the answer is in, and then nothing is left loading.
    EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 1);
    until("ZRMMenuScene");
    EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);
    expectClientAndServerAgree();
}

TEST_F(Battle, AnAlertGetsASecondButtonOnlyWhereItsOneWouldTrapOrRobThePlayer) {
    const std::string ok = "zrm_r_common_alert_button_ok", retry = "zrm_r_common_alert_button_retry",
                      title = "zrm_r_common_alert_button_title";
    startAtHub();
    startBattle(FirstStage);
    server().failAlways("onBattleContinue.api", Fault::Refused);
    avoidThePirate();
    until(TVLLocalizedString::fillStringForKey("message_battle_error_with_code", 300700));
    // The first refusal offers no way to the title. It appears after the player has confirmed and
    // the request has failed again.
    EXPECT_FALSE(sees(title));
    tap(ok);
    until(title);
    film("battle-continue-refused", {0.6f});

    // The old fault has to go before the tap, or the repeated continue would be refused again. The
    // new one waits for the report of the battle's end.
    server().stopFailing();
    server().failAlways("onBattleEnd.api", Fault::Maintenance);
    tap(ok);
    tap("zrm_r_battle_continue_btn_no");
    until("message_doing_maintenance");
    EXPECT_FALSE(sees(retry)) << "a lost battle has nothing to save";
    tap(title);
    untilHub();

    startBattle(FirstStage);
    winBattle();
    // A won battle has something to lose, so here the alert offers another try beside the way to
    // the title.
    until(retry);
    film("battle-win-in-maintenance", {0.6f});
    tap(title);
    until("ZRMTopScene");
}

// When the battle cannot start

TEST_F(Battle, AnOverflowingToolBoxSendsNothing) {
    startAtHub([this] { server().setToolMax(2); });
    challengeStage(FirstStage);
    until("message_alert_warning");
    film("battle-box-full", {0.4f});
    // The client has to notice the full box by itself: a start call would mean that it had asked
    // the server first.
    EXPECT_EQ(server().callCount("onBattleStart.api"), 0);
}

TEST_F(Battle, ARefusedStartTellsWhy) {
    startAtHub();
    server().failOnce("onBattleBossStart.api", Fault::ServerError);
    challengeStage(KrakenStage);
    until("zrm_r_common_alert_button_retry");

    // Set before the tap, because the retry sends the request again and this answer is meant for
    // it.
    server().answerOnce("onBattleBossStart.api", R"({"status":"NG","error":"rate","reqrate":10,"rate":1})");
    tap("zrm_r_common_alert_button_retry");
    until("message_runk_is_not_enough");
    tap("zrm_r_common_alert_button_ok");

    server().setStamina(0);
    untilGone("ZRMAlertLayer");
    challengeStage(KrakenStage);
    until("ZRMMapKnifeRecommendLayer");
}

} // namespace
