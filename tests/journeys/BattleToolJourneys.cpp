/*
 * Plays battles mostly through the interface: a test starts at the hub, has the server hand out
 * tools, enters a stage and then uses tools and stabs holes. startWith sets the scene, watchTool
 * follows one tool from its use to the end of its effect, and stabAndAwaitTurn closes the turn so
 * that the next tool can be used.
 */
#include "battle/ZRMBattlePlayerUtils.h"
#include "battle_ui/hud/ZRMBattleMeterLayer.h"
#include "battle_ui/hud/ZRMBattleToolLayer.h"
#include "tests/support/BattleJourney.h"
#include "tools/widgets/ZRMToolCellLayer.h"

namespace {

using enum ZRMSKILLSOCKET;

class BattleTools : public BattleJourney {
protected:
    static constexpr int Daggers = 1, PepperBomb = 2, Magnet = 5, Hammock = 14, Conch = 16, SkullDice = 17,
                         LookoutCat = 21, LuckyCat = 29, Baguette = 74, Bulldog = 75, Teapot = 78;

    /// Into a battle with these tools in the first sockets. Against the boss nobody else finds the pirate.
    void startWith(const std::vector<int>& tools, int stage = KrakenStage) {
        // Sockets count from 1: {Baguette, SkullDice} puts tool 74 in slot 1 and tool 17 in slot
        // 2. An empty list grants nothing.
        startAtHub([&] {
            for (int slot = 1; const int tool : tools) server().grantTool({tool, 1}, slot++);
        });
        startBattle(stage);
        wait(1);
    }

    /// Uses the tool and watches its effect to the end.
    void watchTool(ZRMSKILLSOCKET socket, const std::string& effect, const std::string& name) {
        const std::string file = "zrm_f_tools_effect_" + effect + ".sam";
        useTool(socket);
        // The sighting comes before the wait for the end, because untilGone alone can't tell an
        // effect that has finished from one that never played.
        wait(0.75f);
        EXPECT_TRUE(sees(file)) << name;
        snap(name);
        untilGone(file);
    }

    void stabAndAwaitTurn() {
        stabHole(openHole(ZRMHoleType::Plain)->holeIndex);
        awaitTurn();
    }

    // The socket must hold a tool; for one that may be empty, ask cell() itself, as the barrel
    // test does with OneTime.
    static ZRMToolDispType lookOf(ZRMSKILLSOCKET socket) { return find<ZRMBattleToolLayer>()->cell(socket)->getType(); }
};

constexpr const char* CommonEffect = "03-05_07_18";

TEST_F(BattleTools, ToolsThatWorkOnTheBarrel) {
    startWith({LookoutCat, Magnet, LuckyCat, Daggers});
    watchTool(First, CommonEffect, "search");
    EXPECT_TRUE(sees("zrm_r_battle_scroll_skill.png"));
    EXPECT_EQ(lookOf(First), ZRMToolDispType::InUse);
    // One use locks the other socket for the rest of the turn; after the stab, when the turn comes
    // round again, it is Normal.
    EXPECT_EQ(lookOf(Second), ZRMToolDispType::Disabled);
    EXPECT_TRUE(sees("30/40"));
    snap("hint");
    stabAndAwaitTurn();
    EXPECT_EQ(lookOf(Second), ZRMToolDispType::Normal);

    watchTool(Second, CommonEffect, "magnet");
    stabAndAwaitTurn();
    watchTool(Third, CommonEffect, "lucky-cat");
    stabAndAwaitTurn();
    useTool(OneTime);
    EXPECT_TRUE(sees("+20") && sees("zrm_f_tools_effect_01.sam"));
    snap("bread");
    stabAndAwaitTurn();
    EXPECT_FALSE(find<ZRMBattleToolLayer>()->cell(OneTime));
    watchTool(Fourth, CommonEffect, "daggers");
}

TEST_F(BattleTools, AContinueTakesAwayTheHintAtThePiratesOldPlace) {
    startWith({LookoutCat}, FirstStage);
    useTool(First);
    loseBattle();
    const auto hint = [] { return find<ZRMBattleMeterLayer>()->childByTag(ZRMBattleMeterLayer::Band); };
    // Losing leaves the band in place, so its absence below is the work of the continue.
    EXPECT_TRUE(hint());

    tap("zrm_r_battle_continue_btn_yes");
    until(isMyTurn, "the battle to go on");
    wait(0.5f);
    EXPECT_FALSE(hint());
}

TEST_F(BattleTools, ToolsThatWorkOnThePlayers) {
    startWith({Teapot, Conch, Bulldog, Hammock});
    watchTool(First, "toolid_78", "teapot");
    stabAndAwaitTurn();
    EXPECT_EQ(lookOf(First), ZRMToolDispType::Disabled) << "its effect lasts";
    // This effect's file carries 20, not the conch's tool id 16; the teapot's and the bulldog's
    // carry their ids.
    watchTool(Second, "20", "conch");
    stabAndAwaitTurn();
    watchTool(Third, "toolid_75", "bulldog");
    stabAndAwaitTurn();
    watchTool(Fourth, CommonEffect, "hammock");

    // No stab is needed here: after the hammock the player's next turn comes by itself.
    awaitTurn();
    tap("zrm_r_battle_turn_2.png");
    until("zrm_r_battle_player_detail_back.png");
    EXPECT_TRUE(sees("zrm_r_battle_boss_face_101.png"));
    EXPECT_TRUE(sees(battle().getCurrentStage()->name)) << "the nameless boss goes by its stage";
    snap("boss-detail");
}

TEST_F(BattleTools, ALostGambleCrossesOutEveryTool) {
    startWith({Baguette, SkullDice});
    watchTool(First, "toolid_74", "baguette");
    stabAndAwaitTurn();
    useTool(Second);
    stabHole(openHole(ZRMHoleType::Plain)->holeIndex);
    wait(1.5f);
    EXPECT_TRUE(sees("zrm_f_tools_effect_21.sam"));
    snap("gamble-lost");
    awaitTurn();
    EXPECT_EQ(lookOf(First), ZRMToolDispType::CrossedOutTouchable);
    snap("crossed-out");
}

TEST_F(BattleTools, AWonGambleIsOverBeforeTheBanner) {
    startWith({SkullDice}, FirstStage);
    useTool(First);
    // getHoleHit gives the hole that ends this battle, so stabbing it wins the gamble, and the
    // effect must be gone by the time the result layer appears.
    stabHole(battle().getHoleHit()->holeIndex);
    wait(1.6f);
    EXPECT_TRUE(sees("zrm_f_tools_effect_21.sam"));
    snap("gamble-won");
    until("ZRMBattleResultLayer");
    EXPECT_FALSE(sees("zrm_f_tools_effect_21.sam"));
}

TEST_F(BattleTools, AnOpponentsAttackCutsInAndDrainsTheGauge) {
    startWith({}, FirstStage);
    stabHole(openHole(ZRMHoleType::Plain)->holeIndex);
    until("zrm_f_buttle_enemy_turn.sam");
    wait(0.1f);
    // Plays the bomb on behalf of whoever has the turn, which is why the enemy's turn must have
    // begun; the tool is made on the spot and never granted.
    ZRMBattlePlayerUtils::useTool(battle().getPlayerTurn(), ZRMToolData::create(PepperBomb, 1), First);
    wait(0.35f);
    EXPECT_TRUE(sees("zrm_f_battle_enemy_cutin.sam"));
    EXPECT_TRUE(sees("-8"));
    snap("cut-in");
}

TEST_F(BattleTools, OnlineRivalsHaveNamesAndTheirTurnsAClock) {
    startAtHub();
    openStage(OnlineStage);
    until("ZRMBattleScene");
    // Portraits are numbered from 1 and players from 0, so turn_4 belongs to getPlayers()[3].
    tap("zrm_r_battle_turn_4.png");
    until(battle().getPlayers()[3]->name);
    wait(1.3f);
    snap("online-detail");
    tap("zrm_r_battle_player_detail_back.png");

    until("zrm_f_battle_online_countdown.sam");
    wait(0.5f);
    snap("online-first-turn");
}

} // namespace
