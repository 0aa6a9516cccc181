// Online battles by touch: alone among the server's rivals, and against a second game in a process of its own. The
// server's clock follows this game's steps, so nobody's turn runs out however slow the machine is.

#include "app/SaveFiles.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "battle/rules/Frames.h"
#include "battle/rules/Stab.h"
#include "battle_ui/barrel/ZRMBattleBaseLayer.h"
#include "data/ZRMStatusManager.h"
#include "data/rules/LevelRules.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "server/Tuning.h"
#include "server/battle/ErrorCode.h"
#include "tests/support/BattleJourney.h"
#include "tests/support/OtherGame.h"
#include "tests/support/ResultSteps.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

namespace tuning = server::tuning;

const std::string WaitingRoom = "ZRMMapStageOnlineDetailLayer";
const std::string Won = "zrm_f_battle_result_youwin.sam", Lost = "zrm_f_battle_result_youlose.sam";
// These pictures tell the outcome in the rate dialog, which comes after the banner named above.
const std::string RateUp = "zrm_r_online_result_rate_up.png", RateDown = "zrm_r_online_result_rate_down.png";
const std::string Yes = "zrm_r_common_alert_button_yes", OK = "zrm_r_common_alert_button_ok";

/// Both a win and a loss move it across a displayed rank.
constexpr int StartingRate = 50;

class Online : public BattleJourney {
protected:
    // The rate is set while the start is being arranged, so the client already knows it at the
    // hub. The berries or coins in kp are noted afterwards, as the base for the sum checked in
    // collectResult.
    Online() {
        startAtHub([&] { server().setRate(StartingRate); });
        m_kpBefore = server().player().kp;
    }

    // Whoever finds the pirate wins in these battles, so the player who hit is the winner.
    static bool hasWon() { return battle().getPlayerHit() == battle().getPlayerSelf(); }
    // This asks about whoever has the turn, which may be a rival. A stab that can't be paid brings
    // up a question first, so callers use this to know whether a tap on Yes must follow.
    static bool isTooWeak() { return !battle().getPlayerTurn()->canPay(rules::StabCost); }

    void enterBattle() {
        openStage(OnlineStage);
        until("ZRMBattleScene");
    }

    /// Stabs one hole after another until somebody has found the pirate.
    void playToTheEnd() {
        // The end is tested after each wait for the turn, since a rival may find the pirate in the
        // meantime and then there is nothing left to stab.
        for (awaitTurn(); !battle().isHit(); awaitTurn()) {
            // This has to be read before the stab, which can change both the strength and the
            // turn.
            const bool passes = isTooWeak();
            stabHole(openHole(ZRMHoleType::Plain)->holeIndex);
            if (passes) tap(Yes);
            wait(0.1f);
        }
    }

    /// From the pirate's flight through the banner and the dialogs to the map, checking each against the server.
    void collectResult(int rateForWinning) {
        // The order follows the screens: banner, tap to leave, rate dialog, then any further
        // dialog. The rate for winning is passed in because it depends on how many persons were
        // beaten.
        until(hasWon() ? Won : Lost);
        leaveBattle();
        until(hasWon() ? RateUp : RateDown);
        wait(0.5f);
        snap(hasWon() ? "online-rate-up" : "online-rate-down");
        // Tools won get a dialog of their own after the one about the rate. A win without tools,
        // like a loss, shows a single dialog.
        const bool bringsTools = hasWon() && !battle().getTools().empty();
        EXPECT_EQ(closeResultDialogs(*this).size(), bringsTools ? 2u : 1u);

        EXPECT_EQ(server().player().rate, StartingRate + (hasWon() ? rateForWinning : -tuning::RateForLosing));
        EXPECT_EQ(ZRMStatusManager::sharedManager()->getRate(), server().player().rate);
        // A loser gets no kp at all, so the amount must be exactly what it was before the battle.
        EXPECT_EQ(server().player().kp, m_kpBefore + (hasWon() ? battle().getKP() : 0));
        expectClientAndServerAgree();
    }

    void acceptLostConnection(int code) {
        // The code is part of the text waited for, so a different reason for the loss fails here.
        // Code 1, for instance, must end in "(code : 1)".
        until(localized("message_network_error_online_battle_end") + fmt::format("(code : {})", code));
        wait(0.5f);
        snap(sees("ZRMBattleScene") ? "online-lost-in-battle" : "online-lost-waiting");
        tap(OK);
    }

private:
    std::int64_t m_kpBefore = 0;
};

TEST_F(Online, APlayerAloneIsJoinedByRivalsAndPlaysToTheEnd) {
    openStage(OnlineStage);
    // This player counts as well, so a full room means one more than the rivals.
    until([] { return battle().getPlayerCount() == rules::MostPlayers; }, "three rivals");
    for (const ZRMBattlePlayer* player : battle().getPlayers()) EXPECT_TRUE(sees(player->name));
    snap("online-room");

    until("ZRMBattleCoundDownLayer");
    wait(1.5f);
    snap("online-count-down");
    awaitTurn();
    wait(2);
    snap("online-turn");
    // Nothing is stabbed here, so the turn has to pass on by itself.
    until([] { return !isMyTurn(); }, "the turn to run out", 15);
    wait(0.15f);
    snap("online-timed-out");

    playToTheEnd();
    collectResult(tuning::RateForWinning);
    // A second battle right after the first shows that the results left nothing behind that keeps
    // a new one from starting.
    enterBattle();
    awaitTurn();
}

TEST_F(Online, AConnectionLostWhileWaitingClosesTheRoomAndCostsNothing) {
    openStage(OnlineStage);
    until("zrm_r_online_you.png");
    // The room is open but no battle has begun, which is why the rate must stay untouched below.
    server().hangUp();
    acceptLostConnection(1);
    untilGone("ZRMAlertLayer");
    EXPECT_FALSE(sees(WaitingRoom));
    EXPECT_EQ(server().player().rate, StartingRate);

    // A full battle afterwards shows that the broken connection did not spoil the next
    // registration.
    enterBattle();
    EXPECT_EQ(battle().getPlayerCount(), rules::MostPlayers);
}

TEST_F(Online, AConnectionLostInBattleLeadsBackThroughTheTitleAndCountsAsALoss) {
    enterBattle();
    awaitTurn();
    server().hangUp();
    acceptLostConnection(1);
    untilHub();
    // The way back leads through the title, so no result dialog appears and the loss shows up just
    // in the rate.
    EXPECT_EQ(shownResultDialog(), "");
    EXPECT_EQ(ZRMStatusManager::sharedManager()->getRate(), StartingRate - tuning::RateForLosing);

    enterBattle();
    awaitTurn();
    // In the background the game keeps silent while the waiting still moves the server's clock.
    // One second past the longest silence is enough for the server to give up on it and report its
    // own code instead of 1.
    game().setInBackground(true);
    wait(tuning::LongestSilence.count() + 1);
    game().setInBackground(false);
    acceptLostConnection(static_cast<int>(server::ErrorCode::Silent));
    untilHub();
}

TEST_F(Online, ARegistrationNeitherMadeNorRefusedLeavesTheRoomToBeClosed) {
    // The answer carries a status that means neither success nor refusal. The room must then stay
    // open and empty, without a spinner or an alert, until the player closes it.
    server().failOnce("onBattleOnlinePlayerRegist.api", server::Fault::UnknownStatus);
    openStage(OnlineStage);
    until(WaitingRoom);
    wait(3);
    snap("online-room-unanswered");
    EXPECT_FALSE(sees("ZRMAPILayer") || sees("ZRMAlertLayer"));
    EXPECT_EQ(battle().getPlayerCount(), 0);

    tap("zrm_r_common_btn_close.png");
    untilGone(WaitingRoom);
    enterBattle();
}

TEST_F(Online, ClosingTheRoomJustAsTheBattleBeginsIsTooLate) {
    openStage(OnlineStage);
    until([] { return battle().getPlayerCount() == rules::MostPlayers; }, "three rivals");
    // The place is looked up first, so that the touch and the jump of the server's clock can
    // follow each other directly. The pause after joining is then over just as the room is asked
    // to close, and the battle has to win.
    const Vec2 close = lookFor("zrm_r_common_btn_close.png").back().shown.centre();
    Director::shared().touches().began(0, close);
    Director::shared().touches().ended(0, close);
    server().advanceTime(tuning::PauseAfterJoining);

    until("ZRMBattleScene");
    awaitTurn();
}

/// Our server sends "lvs" only to the waiting room, but the screens must not rely on that.
TEST_F(Online, SwordsPanelsAndPromptsOutliveTheirPlayers) {
    enterBattle();
    awaitTurn();
    stabHole(openHole(ZRMHoleType::Plain)->holeIndex);
    // Frames go straight into the manager's message handler as if they had come from the server,
    // which allows an order that the real one would not send.
    const auto hear = [](const auto& frame) {
        ZRMBattleOnlineManager::sharedManager()->onMessage(nullptr, frames::encode(frame));
    };
    // This result raises the question whether to pass. The loop after it then removes the first
    // player again and again, this game's own included, until the question has nobody left to
    // belong to.
    hear(frames::StabOutcome{.userId = battle().getPlayerSelf()->userId, .result = ZRMSTABRESULT::NotEnoughSTR});
    while (battle().getPlayerCount() > 0) hear(frames::Left{battle().getPlayers().front()->userId});

    tap(Yes);
    untilGone("ZRMAlertLayer");
    // From y 240 the drags end at -10 once and at 490 twice, turning the barrel both ways while
    // its swords have no owners.
    for (const float way : {-250.f, 250.f, 250.f}) drag({160, 240}, {160, 240 + way});
    tap("zrm_r_battle_turn_4.png");
    // The detail panel must open for a player who has already left.
    until("zrm_r_battle_player_detail_back.png");
}

/// Our server sends a knife take-out a map of the whole barrel, but a map that stops short names holes all the same.
TEST_F(Online, AKnifeTakeOutWhoseMapStopsShortPullsTheKnivesItNames) {
    constexpr int CrabPincers = 6, Hole = 3;
    enterBattle();
    awaitTurn();
    // With more than eight holes, the single map entry sent below can't cover the barrel, which is
    // the case under test.
    ASSERT_GT(battle().getHoleNum(), 8);
    // The comparison serves as an index: if this player comes first it gives 1, otherwise 0, so
    // either way the other one is picked.
    const ZRMBattlePlayer* rival = battle().getPlayers()[battle().getPlayers().front() == battle().getPlayerSelf()];
    const auto hear = [](const auto& frame) {
        ZRMBattleOnlineManager::sharedManager()->onMessage(nullptr, frames::encode(frame));
    };
    hear(frames::StabOutcome{
        .userId = rival->userId, .hole = Hole, .cost = {rival->str, 0}, .result = ZRMSTABRESULT::Stabbed});
    wait(1);
    // The knife must be in before it can be pulled, or the check after the skill would pass for
    // nothing.
    ASSERT_TRUE(battle().getHole(Hole)->stabbed);
    snap("online-short-knife-map-before");

    // The map holds one entry, 1 << 3 = 8, whose only set bit names hole 3. The holes it says
    // nothing about must cause no trouble.
    hear(frames::SkillOutcome{.userId = rival->userId,
                              .socket = ZRMSKILLSOCKET{1},
                              .tool = {CrabPincers, 1},
                              .result = ZRMSKILLRESULT::Used,
                              .pulledKnives = {{1 << Hole}}});
    // No time passes before this check, so the hole has to be free as soon as the message is
    // handled. The picture of the skill gets a moment longer.
    EXPECT_FALSE(battle().getHole(Hole)->stabbed);
    wait(0.3f);
    snap("online-short-knife-map");
    EXPECT_TRUE(sees("zrm_f_battle_online_rival_cutin.sam")) << "the skill is shown";
}

/// Anne plays in this process, and Bo in another.
class TwoGames : public Online {
protected:
    static constexpr server::PlayerId Bo = 2;

    TwoGames() {
        // Anne's game is already running by now. The shared options point at Bo's directory while
        // his device, login key and process are set up, and go back to Anne's before any of her
        // steps follow.
        const std::string annesData = std::exchange(options().dataDirectory, m_bosData.path());
        prepareDevice();
        // With his login key already on the device, Bo's game starts as the registered player
        // without signing up by touch.
        EXPECT_TRUE(Files::write(gameFile(savefiles::LoginKey), server().registerPlayer("Bo")));
        server().setRate(StartingRate, Bo);
        bo.emplace(options());
        options().dataDirectory = annesData;

        // Closing the festival's poster also brings the arena into sight.
        bo->run("tap zrm_r_common_btn_close\nwait 2\ntap " + OK + "\nwait 1");
    }

    /// Both enter the waiting room. Gives what Bo then sees.
    std::string meet() {
        openStage(OnlineStage);
        // The script ends once Bo's own mark is shown, and its output is his screen at that
        // moment. Anne is in the room first and then waits for his name to arrive.
        const std::string room = bo->run("tap zrm_r_map_area_icon_060_online\nwait 2\n"
                                         "tap ZRMMapStageIconLayer\nuntil zrm_r_online_you");
        until("Bo");
        return room;
    }

    void startDuel() {
        until("ZRMBattleScene");
        bo->run("until ZRMBattleScene\nwait 1");
        until([] { return battle().getPlayInfo() == ZRMPLAYINFO::Playing; }, "the first turn", 5);
    }

    /// Whoever has the turn taps an open hole that is in sight. Both have dragged their barrels alike, so this game's
    /// screen tells where to tap on either.
    void playTurn() {
        // Strength and hole are settled before any tap, because the search may drag the barrels
        // and a tap may end the turn.
        const bool passes = isTooWeak();
        const Vec2 hole = findOpenHole();
        if (isMyTurn()) {
            tap(hole);
            if (passes) tap(Yes);
        } else {
            bo->run(fmt::format("tap {} {}", hole.x, hole.y));
            if (passes) bo->run("tap " + Yes);
        }
    }

    // Each game advances by the same time, one after the other, so their screens can be compared.
    // The result is Bo's tree.
    std::string waitBoth(float seconds) {
        wait(seconds);
        return bo->run(fmt::format("wait {}", seconds));
    }

    /// The lines of a tree that give a sword's colour and place.
    static std::vector<std::string> swordsIn(const std::string& tree) {
        std::vector<std::string> lines = TVLStringUtil::split(tree, "\n");
        std::erase_if(lines, [](const std::string& line) { return line.find("taru_sword") == std::string::npos; });
        return lines;
    }

    // Being declared before the other game, the directory is destroyed after it.
    TemporaryDirectory m_bosData;
    std::optional<OtherGame> bo;

private:
    Vec2 findOpenHole() {
        // This leaves out 115 points at the bottom and 160 at the top. In a window 480 high, hole
        // centres from y 115 to 320 qualify.
        const Rect clear{0, 115, windowSize().width, windowSize().height - 275};
        const ZRMBattleBaseLayer* barrel = find<ZRMBattleBaseLayer>();
        for (int drags = 0; drags < 3; ++drags) {
            for (const ZRMBattleHoleData* hole : battle().getHolesToPlayer()) {
                // Stabbed holes give null here, and so are skipped just like holes without a
                // button.
                const Node* button = hole->stabbed ? nullptr : barrel->buttonOfHole(hole->holeIndex);
                if (button && clear.contains(button->worldFrame().centre())) return button->worldFrame().centre();
            }
            // Bo's barrel gets the same drag, and both have two seconds to come to rest before
            // places are read again.
            drag({160, 150}, {160, 220});
            bo->run("drag 160 150 160 220");
            waitBoth(2);
        }
        throw DriveError("No open hole comes into sight");
    }
};

TEST_F(TwoGames, PlayEachOtherToTheEndAndAgreeOnHolesWinnerAndRates) {
    EXPECT_THAT(meet(), HasSubstr("\"Anne\""));
    startDuel();
    for (waitBoth(1); !battle().isHit();) {
        playTurn();
        const std::string bosScreen = waitBoth(1.5f);
        // Once the pirate is hit the battle is over, and the swords on the two screens are no
        // longer compared.
        if (battle().isHit()) break;
        // Two empty lists would be equal too, so at least one sword must be found before the
        // comparison counts.
        EXPECT_THAT(swordsIn(bosScreen), Not(testing::IsEmpty()));
        ASSERT_EQ(swordsIn(bosScreen), swordsIn(describeTree()));
        snap("online-duel");
    }

    // Bo is a person, so beating him, or being beaten by him, brings the extra on top of the plain
    // rate for winning.
    constexpr int RateForWinning = tuning::RateForWinning + tuning::RatePerPersonBeaten;
    const bool boHasWon = !hasWon();
    const int bosRate = StartingRate + (boHasWon ? RateForWinning : -tuning::RateForLosing);
    collectResult(RateForWinning);
    EXPECT_EQ(server().player(Bo).rate, bosRate);
    const std::string bosHub = bo->run(fmt::format("until {}\ntap ZRMBattleResultLayer\nuntil {}",
                                                   boHasWon ? Won : Lost, boHasWon ? RateUp : RateDown));
    // Cutting the tree at the dialog keeps a number elsewhere on the screen from matching. If the
    // dialog is missing, substr throws and the test fails.
    const std::string bosDialog = bosHub.substr(bosHub.find("ZRMBattleResultRateInfoLayer"));
    EXPECT_THAT(bosDialog, HasSubstr(fmt::format("\"{}\"", rules::displayRate(bosRate))));
}

/// Bo's game shows the battle six seconds after Anne's, as a slow phone or a window that builds its first battle might.
TEST_F(TwoGames, AGameThatComesLateToTheBattleStillHasTheWholeFirstTurn) {
    meet();
    until("ZRMBattleScene");
    // Only this game moves on here, since Bo's is given no command. The countdown must still be
    // running afterwards, held up by the late one.
    wait(6);
    EXPECT_EQ(battle().getPlayInfo(), ZRMPLAYINFO::CountingDown);

    bo->run("until ZRMBattleScene\nwait 0.5");
    until([] { return battle().getPlayInfo() == ZRMPLAYINFO::Playing; }, "the first turn", 5);
    const ZRMBattlePlayer* first = battle().getPlayerTurn();
    // The length is measured on the director's own time, from the moment this game first sees the
    // turn being played.
    const double began = Director::shared().time();
    until([&] { return battle().getPlayerTurn() != first; }, "the first turn to run out", 20);
    EXPECT_GE(Director::shared().time() - began, frames::TurnSeconds);
}

TEST_F(TwoGames, APlayerWhoLeavesFreesTheSeatOrForfeitsAndTheOtherPlaysOn) {
    meet();
    bo->run("tap zrm_r_common_btn_close\nwait 0.5");
    // Two steps are all that this game gets to take Bo's name off the room.
    step(2);
    EXPECT_FALSE(sees("Bo"));
    bo->run("tap ZRMMapStageIconLayer\nuntil zrm_r_online_you");
    startDuel();
    // If Anne starts, she plays first, so that it is Bo's turn when his game goes away.
    if (isMyTurn()) playTurn();
    waitBoth(1.5f);
    ASSERT_FALSE(battle().isHit()) << "this seed ends the battle too early";

    // This ends Bo's game in the middle of his turn. Anne must get the turn within five seconds,
    // without his hole being stabbed.
    bo.reset();
    until([] { return isMyTurn(); }, "Bo's turn to be skipped", 5);
    snap("online-left-alone");
    playToTheEnd();
    EXPECT_TRUE(hasWon());
    collectResult(tuning::RateForWinning + tuning::RatePerPersonBeaten);
    // Leaving counts as a loss for Bo, although his game is no longer there to be told.
    EXPECT_EQ(server().player(Bo).rate, StartingRate - tuning::RateForLosing);
}

} // namespace
