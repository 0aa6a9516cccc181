/*
 * Drives the info layer, player panels, gauge, tool bar and meter by hand and checks what is then
 * visible, playing or heard. A test puts a layer on the stage with show, changes the battle's data
 * directly and calls an update method, which is where the layer takes up the new values.
 * Animations advance through step and wait, so the place of those calls decides which moment a
 * check sees. The meter tests share a helper that turns the band's frame into percent.
 */
#include "battle_ui/hud/PlayerDetail.h"
#include "battle_ui/hud/ZRMBattleGaugeLayer.h"
#include "battle_ui/hud/ZRMBattleInfoLayer.h"
#include "battle_ui/hud/ZRMBattleMeterLayer.h"
#include "battle_ui/hud/ZRMBattlePlayersLayer.h"
#include "tests/battle_ui/DisplayTest.h"
#include "tools/widgets/ZRMToolCellLayer.h"

namespace {

using Hud = DisplayTest;
using Info = ZRMBattleInfoLayer;
using Change = ZRMCHANGESTRTYPE;
using Socket = ZRMSKILLSOCKET;

// Written the way playing() reports an animation: file, a space, then the section.
constexpr const char* Glitter = "zrm_f_tools_effect_01.sam 1";

// A pennant is recognised by its picture: panel 1 has a player picture, panel 2 an enemy one, both
// ending in on or off.
TEST_F(Hud, TheActivePennantFollowsTheTurn) {
    Info* hud = show<Info>();
    hud->changePlayer(nullptr, &player(2));
    EXPECT_TRUE(sees("zrm_r_battle_player_back_1_on.png"));

    hud->changePlayer(&self(), &player(2));
    EXPECT_TRUE(sees("zrm_r_battle_player_back_1_off.png"));
    EXPECT_TRUE(sees("zrm_r_battle_enemy_back_2_on.png"));
    EXPECT_EQ(lookFor("zrm_r_battle_turn_off.png").size(), 2u);

    // The same player both gives and takes the turn here. A layer that lit the new pennant first
    // and put out the old one afterwards would end with it dark.
    hud->changePlayer(&player(2), &player(2));
    EXPECT_TRUE(sees("zrm_r_battle_enemy_back_2_on.png")) << "two turns running";
}

TEST_F(Hud, APanelOpensItsPlayersDetailWhichFollowsOnlyThatPlayer) {
    Info* hud = show<Info>();
    const Node* players = hud->childByTag(Info::Players);
    player(2).str = 15;
    tap(players->childByTag(2));
    // The pointer is used again after the updates, so they have to change the open detail in place
    // and not build a new one.
    const Node* detail = players->childByTag(ZRMBattlePlayersLayer::Detail);
    ASSERT_TRUE(detail);
    EXPECT_FLOAT_EQ(detail->childByTag(PlayerDetail::Bar)->scaleX(), 0.5f);

    // The open detail belongs to player 2, so a bonus for player 3 must not make it glitter.
    hud->updateDetail(&player(3), 5, Change::RowBonus);
    EXPECT_THAT(playing(), IsEmpty());
    player(2).str = 30;
    // Two gains within one frame leave a single glitter, which has ended one second later. The bar
    // goes from 15 of 30, scale 0.5, to 30 of 30, scale 1.
    hud->updateDetail(&player(2), 10, Change::RowBonus);
    hud->updateDetail(&player(2), 5, Change::Recovery);
    EXPECT_THAT(playing(), ElementsAre(Glitter));
    wait(1);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_FLOAT_EQ(detail->childByTag(PlayerDetail::Bar)->scaleX(), 1);

    // With a detail open, a tap on another panel closes it and does not open a second one.
    tap(players->childByTag(1));
    EXPECT_FALSE(players->childByTag(ZRMBattlePlayersLayer::Detail));
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(Hud, APlayerWithoutStrengthWhoHasLeftStillHasADetail) {
    auto* players = show<ZRMBattlePlayersLayer>();
    // Both values are zeroed because a filled share of 0/0 is NaN, and NaN would fail the
    // comparison with 0 at the end.
    player(3).str = player(3).strMax = 0;
    battle().gameClean();
    // Index 3 opens nothing, while index 2 still gets its detail although the battle was cleaned
    // before either call.
    players->showDetail(3);
    EXPECT_FALSE(players->childByTag(ZRMBattlePlayersLayer::Detail));
    players->showDetail(2);
    EXPECT_EQ(players->childByTag(ZRMBattlePlayersLayer::Detail)->childByTag(PlayerDetail::Bar)->scaleX(), 0);
}

TEST_F(Hud, AttacksInQuickSuccessionLeaveGaugeAndPanelInPlace) {
    Info* hud = show<Info>();
    const Node* gauge = hud->childByTag(Info::Gauge);
    const Node* panel = hud->childByTag(Info::Players)->childByTag(1);
    const float rest = panel->position().x;
    // The second attack comes two steps into the shake of the first. A shake that returned to
    // wherever it found the node would leave gauge and panel displaced, so both must go back to
    // their true resting place.
    for (int attack = 0; attack < 2; ++attack) {
        hud->updateGauge(-8, Change::Attack);
        hud->updateDetail(&self(), -8, Change::Attack);
        step(2);
        EXPECT_NE(gauge->position().x, 0);
        EXPECT_NE(panel->position().x, rest);
    }
    wait(1);
    EXPECT_FLOAT_EQ(gauge->position().x, 0);
    EXPECT_FLOAT_EQ(panel->position().x, rest);
}

// The amount passed to updateInfo is only the text that pops up; the bar and "10/40" come from the
// player's own strength. After -3 and +5 the gauge therefore still shows 10, not 12.
TEST_F(Hud, TheGaugeShowsTheStrengthAndPopsUpEachChange) {
    using Gauge = ZRMBattleGaugeLayer;
    Gauge* gauge = show<Gauge>();
    const Node* bar = gauge->childByTag(Gauge::Window)->childByTag(Gauge::Bar);
    const float start = bar->position().x;
    // A recovery of 0 is no change: it gives neither a number nor a glitter.
    gauge->updateInfo(0, Change::Recovery);
    EXPECT_FALSE(gauge->childByTag(Gauge::Change));
    EXPECT_THAT(playing(), IsEmpty());

    self().str = 10;
    // Both changes are reported in one frame but shown one after the other: -3 is up at 0.15 s,
    // and by 0.6 s it has made way for +5.
    gauge->updateInfo(-3, Change::Stab);
    gauge->updateInfo(5, Change::Pass);
    wait(0.15f);
    EXPECT_TRUE(sees("10/40") && sees("-3") && !sees("+5"));
    EXPECT_THAT(playing(), ElementsAre(Glitter));
    wait(0.45f);
    EXPECT_TRUE(!sees("-3") && sees("+5"));
    // The right edge lies at start plus the filled share of the width, so 10 of 40 puts it a
    // quarter of the width further on.
    EXPECT_FLOAT_EQ(bar->frame().right(), start + bar->width() / 4);

    // An amount of 0 must still move the bar, and a maximum of 0 must count as empty and not
    // divide by zero.
    self().str = self().strMax = 0;
    gauge->updateInfo(0, Change::Stab);
    wait(0.3f);
    EXPECT_FLOAT_EQ(bar->frame().right(), start);
}

TEST_F(Hud, TheToolBarShowsWhatMayBeUsed) {
    using enum ZRMToolDispType;
    constexpr int Daggers = 1, LookoutCat = 21, Teapot = 78;
    self().setBattleTool1st(ZRMToolData::create(Daggers, 1));
    self().setBattleTool3rd(ZRMToolData::create(LookoutCat, 1));
    self().setBattleTool4th(ZRMToolData::create(Teapot, 1));
    auto* bar = show<ZRMBattleToolLayer>();
    // An empty socket has no cell at all, which is why the cases below list three types, for the
    // first, third and fourth socket.
    EXPECT_FALSE(bar->cell(Socket::Second));

    // The rows also fix which state wins. A tool in use shows as InUse and the others as Disabled
    // even under a seal, and a spent gamble overrides the tool in use. The cat seal crosses out
    // the cat alone, and a teapot whose effect still lasts is Disabled where the seal crosses out
    // the rest.
    const struct {
        ZRMSealState seal = {};
        Socket active = {};
        ZRMGambleState gamble = {};
        std::vector<int> lasting = {};
        std::vector<ZRMToolDispType> cells;
    } cases[] = {
        {.seal = ZRMSealState::CatSealed, .cells = {Normal, CrossedOut, Normal}},
        {.seal = ZRMSealState::Sealed, .lasting = {Teapot}, .cells = {CrossedOut, CrossedOut, Disabled}},
        {.seal = ZRMSealState::Sealed, .active = Socket::Third, .cells = {Disabled, InUse, Disabled}},
        {.active = Socket::Third, .gamble = ZRMGambleState::Spent, .cells = std::vector(3, CrossedOutTouchable)},
        {.seal = ZRMSealState::Sealer, .cells = {Normal, Normal, Normal}},
    };
    // All four states are assigned on each pass, so a field that a row leaves out goes back to its
    // zero value and nothing carries over from the row before.
    for (const auto& each : cases) {
        self().sealState = each.seal;
        self().activeSkillSocket = each.active;
        self().gambleState = each.gamble;
        self().usedSkillTools = each.lasting;
        bar->updateSelf();
        const auto typeOf = [&](Socket socket) { return bar->cell(socket)->getType(); };
        EXPECT_EQ((std::vector{typeOf(Socket::First), typeOf(Socket::Third), typeOf(Socket::Fourth)}), each.cells);
    }
}

TEST_F(Hud, TheOneTimeItemIsReportedUntilItIsSpent) {
    struct : ZRMBattleInfoLayerDelegate {
        void onTool(Info*, ZRMBattleToolLayer*, Socket socket) override { taps.push_back(socket); }
        std::vector<Socket> taps;
    } listener;
    Info* hud = show<Info>();
    hud->setDelegate(&listener);
    // The point is taken while the item is still there, because the second tap has to hit the same
    // spot once it is spent.
    const Vec2 item = hud->child<ZRMBattleToolLayer>(Info::ToolBar)->cell(Socket::OneTime)->worldFrame().centre();

    tap(item);
    self().setUsedSkillStat(ZRMUSEDSKILLSTAT::Spent);
    hud->updateTool();
    tap(item);
    EXPECT_THAT(listener.taps, ElementsAre(Socket::OneTime));
    EXPECT_THAT(takeSounds(), ElementsAre("button")) << "the bare shelf is silent";
}

class Meter : public DisplayTest {
protected:
    /// Where the band has come to rest after that hint, in percent of the meter.
    static std::pair<float, float> bandAfter(ZRMBattleMeterLayer* meter, float percent) {
        // The wait lets the band finish moving. Without a band the result is (0, 0). Six units of
        // the height are not part of the scale, so on a meter 306 high one percent would be 3.
        meter->setArea(percent);
        wait(0.3f);
        const Node* band = meter->childByTag(ZRMBattleMeterLayer::Band);
        const Rect frame = band ? band->frame() : Rect{};
        const float unit = (meter->height() - 6) / 100;
        return {frame.y / unit, frame.top() / unit};
    }
};

TEST_F(Meter, EveryHintCoversThePiratesRowAndStaysOnTheMeter) {
    constexpr float Rounding = 0.01f;
    auto* meter = show<ZRMBattleMeterLayer>();
    for (int row = 0; row < 4; ++row) {
        // Turns the previous pirate hole back into a plain one, so that one pirate is left when
        // the next is placed.
        battle().getHoleHit()->holeType = ZRMHoleType::Plain;
        hole(row * rules::HolesPerRow + 2).holeType = ZRMHoleType::Pirate;
        // Row 0 is at the top: the four rows lie at 100, 66.7, 33.3 and 0 percent.
        const float pirate = 100 - static_cast<float>(row) * 100 / 3;
        // The hints run downwards because a band does not widen again. For row 1 at 50 percent,
        // the band must start between 16.7 and 50 to hold 66.7 and stay on the meter.
        for (const float percent : {90.f, 50.f, 30.f, 10.f, 0.1f}) {
            const auto [low, high] = bandAfter(meter, percent);
            EXPECT_NEAR(high - low, percent, Rounding);
            EXPECT_TRUE(-Rounding < low && low < pirate + Rounding) << row << ' ' << percent;
            EXPECT_TRUE(pirate - Rounding < high && high < 100 + Rounding) << row << ' ' << percent;
        }
        // A hint of 100 removes the band, which also lets the next row begin at 90 again.
        EXPECT_EQ(bandAfter(meter, 100), std::pair(0.f, 0.f));
    }
}

TEST_F(Meter, AHintNeverWidens) {
    auto* meter = show<ZRMBattleMeterLayer>();
    const auto first = bandAfter(meter, 50);
    // The comparison is exact: a wider, equal or zero hint must leave the band untouched, not
    // place it anew.
    for (const float percent : {60.f, 50.f, 0.f}) EXPECT_EQ(bandAfter(meter, percent), first);
}

TEST_F(Meter, ABarrelOfOneRowHasAHintToo) {
    // With a single row, a spacing of 100 / (rows - 1) would divide by zero.
    stage->holemin = stage->holemax = rules::HolesPerRow;
    ASSERT_EQ(regist(stage), ZRMAPIResultType::OK);
    const auto [low, high] = bandAfter(show<ZRMBattleMeterLayer>(), 40);
    EXPECT_NEAR(high - low, 40, 0.01f);
}

TEST_F(Meter, OnlineTheServerPlacesTheHint) {
    // The type goes through show because that sets it before the layer is created.
    EXPECT_NEAR(bandAfter(show<ZRMBattleMeterLayer>(ZRMBATTLETYPE::Online), 30).first, 0, 0.01f);
}

TEST_F(Meter, TheKnobStopsAtBothEnds) {
    auto* meter = show<ZRMBattleMeterLayer>();
    const auto knobAt = [&](float ratio) {
        meter->setMeter(ratio);
        return meter->childByTag(ZRMBattleMeterLayer::Knob)->position().y;
    };
    EXPECT_LT(knobAt(0), knobAt(0.5f));
    EXPECT_EQ(knobAt(1.5f), knobAt(1));
    EXPECT_EQ(knobAt(-0.5f), knobAt(0));
    // A plain clamp lets NaN through, since its comparisons are all false, so NaN needs its own
    // way to the bottom.
    EXPECT_EQ(knobAt(NAN), knobAt(0));
}

TEST_F(Hud, TheKPCounterOnlyRises) {
    Info* hud = show<Info>();
    // Adds the difference, so the total is 12345 whatever the battle began with.
    battle().addKP(12345 - battle().getKP());
    battle().addTool(ZRMToolData::create(1, 1));
    hud->updateGetCoin();
    hud->updateGetTool();
    EXPECT_TRUE(sees("12,345") && sees("1"));
    // Cleaning the battle takes the total away, but the counter must keep the highest value it has
    // shown.
    battle().gameClean();
    hud->updateGetCoin();
    EXPECT_TRUE(sees("12,345"));
}

TEST_F(Hud, OnlyABossBattleKeepsBossTurns) {
    ZRMBattleManagerHelper::setBossTurnCountMax(12);
    // Outside a boss battle the count stays at 0 and does not go below it. The boss layer starts
    // from the maximum, so its first decrement gives 11.
    EXPECT_EQ(show<Info>()->decrementBossTurn(), 0);
    Info* hud = show<Info>(ZRMBATTLETYPE::Boss);
    EXPECT_EQ(hud->decrementBossTurn(), 11);
    hud->setBossTurn(5);
    EXPECT_EQ(hud->decrementBossTurn(), 4);
}

std::string clockAt(int seconds) {
    return fmt::format("zrm_f_battle_online_countdown.sam count{}", seconds);
}

TEST_F(Hud, TheClockTicksDownToZeroUnlessItIsPaused) {
    Info* hud = show<Info>();
    hud->startTime(15, 0);
    wait(1.5f);
    hud->pauseTime();
    wait(3);
    EXPECT_THAT(playing(), ElementsAre(clockAt(14)));

    // A new start also ends the pause. For a moment both clocks are on the stage, the old one
    // still at 14.
    hud->startTime(2, 1);
    EXPECT_THAT(playing(), ElementsAre(clockAt(14), clockAt(2))) << "the old one leaves frozen";
    // Moves the checks to the middle of a second, away from the tick itself. The clock then stays
    // at 0 and does not go negative.
    wait(0.5f);
    for (const int seconds : {2, 1, 0, 0, 0}) {
        EXPECT_THAT(playing(), ElementsAre(clockAt(seconds)));
        wait(1);
    }
}

TEST_F(Hud, AClockThatRanOutLeavesAtZeroAndAnOverlongTurnIsNoError) {
    Info* hud = show<Info>();
    hud->startTime(9, 0);
    // No time passes between the two starts, yet count0 is listed and not count9: a clock that was
    // not paused leaves at zero, unlike the paused one above. The 1000 seconds add no section of
    // their own.
    hud->startTime(1000, 0);
    EXPECT_THAT(playing(), ElementsAre(clockAt(0)));
}

} // namespace
