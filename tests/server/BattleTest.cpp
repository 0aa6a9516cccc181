/*
 * Plays battles against the server through its HTTP calls and compares the answers with the
 * account as the server holds it. A test starts a battle, takes the battle key from the answer and
 * sends that key back with a report of the result. Through `access` it arranges stamina,
 * treasures, tools and time beforehand and reads the player's state afterwards. The tests cover
 * rewards, refusals, retries, continues, the limits on what a report may claim, and the pace of
 * the game for a player who never pays.
 */
#include "tests/server/ServerTest.h"

namespace {

class BattleTest : public ServerTest {
protected:
    /// `family` is "", "Boss" or "Event".
    std::string start(int stage, const std::string& family = "") {
        return player.ok("onBattle" + family + "Start.api", fmt::format("stageid={}", stage)).text("battlekey");
    }

    // Status 1 is a win and 2 a loss. `tools` lists "id,level" pairs joined by '|', as in
    // "40,1|4,1", and is percent-encoded because it travels inside a form. `used` is 1 when the
    // one-time item was used up.
    static std::string report(const std::string& key, int status, int kp = 0, const std::string& tools = "",
                              int used = 0) {
        return fmt::format("battlekey={}&status={}&kp={}&tool={}&used={}", key, status, kp, percentEncode(tools), used);
    }

    // The treasure is forced before the start, because it is the start that settles it and already
    // names it in its answer. The stamina is topped up so that repeated wins in one test never
    // fail for lack of it.
    Answer win(int stage, int treasure) {
        access.setStamina(10);
        access.forceTreasure(treasure);
        return callTwice("onBattleEnd.api", report(start(stage), 1));
    }
};

TEST_F(BattleTest, AWinCreditsTheTreasureKpAndToolsOnce) {
    const PlayerState before = access.player();
    access.forceTreasure(12);
    const Answer started = player.ok("onBattleStart.api", "stageid=1");
    EXPECT_EQ(started.integer("treasureid"), 12);
    EXPECT_EQ(started.text("battlekey").size(), 32u);
    EXPECT_EQ(started.integer("stamina"), started.integer("staminamax") - 2);
    EXPECT_EQ(started.integer("remain"), 180);

    // The tools are the last two entries of the returned list, in the order of the report, and
    // there are two of them even though the report goes out through callTwice().
    const Answer end = callTwice("onBattleEnd.api", report(started.text("battlekey"), 1, 140, "40,1|4,1"));
    EXPECT_EQ(end.integer("exp"), 30);
    // Level 1 takes 100 experience: 30 earned leaves 70 to go.
    EXPECT_EQ(end.integer("shortexp"), 70);
    EXPECT_EQ(end.integer("level"), 1);
    for (const char* key : {"relogin", "knifesc", "knifeac"}) EXPECT_EQ(end.integer(key), 0);
    const std::vector<Answer> tools = end.list("list");
    ASSERT_EQ(tools.size(), before.tools.size() + 2);
    EXPECT_EQ(tools[tools.size() - 2].integer("toolid"), 40);
    EXPECT_EQ(tools[tools.size() - 2].integer("level"), 1);
    EXPECT_EQ(access.player().kp, before.kp + 140);
    EXPECT_EQ(player.ok("getZorumaTreasure.api")["list"].json.serialize(), R"([{"count":1,"no":12}])");
}

TEST_F(BattleTest, ALossCreditsNothingButUsesUpTheOneTimeItem) {
    const std::string key = start(1);
    // Taken after the start, so the stamina that it cost is already in the expected state and only
    // the item in slot 5 has to be removed by hand.
    PlayerState expected = access.player();
    ASSERT_EQ(std::erase_if(expected.tools, [](const OwnedTool& tool) { return tool.slot == 5; }), 1u);
    // The report claims KP and a tool in spite of the loss; neither may reach the account.
    player.ok("onBattleEnd.api", report(key, 2, 140, "1,1", 1));
    EXPECT_TRUE(access.player() == expected);

    // With a new item in slot 5, the repeated end cannot be refused merely because the item is
    // missing.
    access.grantTool({Bread, 1}, 5);
    expectRefusal("onBattleEnd.api", report(key, 1, 140, "1,1", 1), "battle is over");
}

TEST_F(BattleTest, ANewLevelRaisesAndFillsTheStamina) {
    const int staminaMax = access.player().staminaMax;
    // The win adds 30, which makes exactly 100 and so reaches level 2; the next level is then 150
    // away.
    access.setExp(70);
    const Answer end = win(1, 12);
    EXPECT_EQ(end.integer("level"), 2);
    EXPECT_EQ(end.integer("shortexp"), 150);
    EXPECT_EQ(end.integer("staminamax"), staminaMax + 1);
    EXPECT_EQ(end.integer("stamina"), staminaMax + 1);
}

TEST_F(BattleTest, CompletingAStageOrAnAreaGivesKnivesOnce) {
    // Grants treasures 11 to 16, 21 to 26 and 31 to 36, which leaves each of the three stages one
    // short: 17, 27 and 37.
    for (const int stage : {1, 2, 3})
        for (int number = 1; number <= 6; ++number) access.grantTreasure(stage * 10 + number);
    access.setKnives(0);

    struct Case {
        int stage, treasure, stageKnives, areaKnives;
    };
    // 16 is already owned and completes nothing. 17 completes stage 1 for 2 knives, but only the
    // first time. 37 completes stage 3 while the area still lacks 27, so the 5 knives for the area
    // come with 27, on top of the 2 for its stage.
    for (const Case& c : {Case{1, 16, 0, 0}, Case{1, 17, 2, 0}, Case{1, 17, 0, 0}, Case{3, 37, 2, 0}, Case{2, 27, 2, 5},
                          Case{2, 27, 0, 0}}) {
        const Answer end = win(c.stage, c.treasure);
        EXPECT_EQ(end.integer("knifesc"), c.stageKnives) << c.treasure;
        EXPECT_EQ(end.integer("knifeac"), c.areaKnives) << c.treasure;
    }
    // Three stages at 2 knives each and one area at 5.
    EXPECT_EQ(access.player().knives, 11);
}

TEST_F(BattleTest, ABeatenBossGivesItsTool) {
    // A loss names tool 0, which stands for no tool.
    const Answer lost = player.ok("onBattleBossEnd.api", report(start(101, "Boss"), 2));
    EXPECT_EQ(lost.integer("toolid"), 0);

    const Answer won = callTwice("onBattleBossEnd.api", report(start(101, "Boss"), 1));
    EXPECT_EQ(won.integer("toolid"), 77);
    // The level of the tool is taken from the answer, so the test holds whichever level the server
    // picks.
    EXPECT_EQ(access.player().tools.back().kind, (ToolKind{77, won.integer("toollevel")}));
    EXPECT_EQ(won.integer("exp"), 0);
}

TEST_F(BattleTest, StartsAreRefusedForStaminaRateAndLockedOrForeignStages) {
    expectRefusal("onBattleStart.api", "stageid=2", "stage is locked");
    expectRefusal("onBattleEventStart.api", "stageid=302", "stage is locked");
    // Clearing stage 3 opens the stages up to 4, but not 5.
    access.clearStage(3);
    start(2);
    start(4);
    expectRefusal("onBattleStart.api", "stageid=5", "stage is locked");
    // The first three ids belong to other kinds of battle. The last is 2^32 + 1, which would pass
    // for stage 1 if it were cut to 32 bits.
    for (const char* stage : {"101", "201", "301", "77", "4294967297"})
        expectRefusal("onBattleStart.api", fmt::format("stageid={}", stage), "unknown stage");

    access.setRate(9);
    // Uses call() and not ok(), because this refusal carries the required and the actual rate,
    // which are checked too.
    const Answer refused = player.call("onBattleBossStart.api", "stageid=102");
    EXPECT_EQ(refused.outcome(), "rate");
    EXPECT_EQ(refused.integer("reqrate"), 10);
    EXPECT_EQ(refused.integer("rate"), 9);
    access.setRate(10);
    start(102, "Boss");

    // Stage 1 costs 2 stamina, so 1 is just too little and 2 is just enough.
    access.setStamina(1);
    expectRefusal("onBattleStart.api", "stageid=1", "stamina");
    access.setStamina(2);
    start(1);
}

TEST_F(BattleTest, AStartIsFreeOnlyAsThePromptRetryOfABattleThatNeverGotAnywhere) {
    // Starts stage 1 and returns the stamina spent together with the new battle key. The start has
    // to come before the second look at the stamina.
    const auto costOfStart = [this] {
        const int before = access.player().stamina;
        const std::string key = start(1);
        return std::pair(before - access.player().stamina, key);
    };
    access.forceTreasure(11);
    EXPECT_EQ(player.ok("onBattleStart.api", "stageid=1").integer("treasureid"), 11);
    access.advanceTime(std::chrono::seconds(40));
    // Another treasure is forced, so getting 11 again shows that the server repeated the first
    // battle and did not draw a new one.
    access.forceTreasure(12);
    EXPECT_EQ(player.ok("onBattleStart.api", "stageid=1").integer("treasureid"), 11);
    EXPECT_EQ(costOfStart().first, 0);

    // Now 80 seconds after the first start but only 40 after the last retry. Were the time counted
    // from the last retry, this start would still be free.
    access.advanceTime(std::chrono::seconds(40));
    const auto [cost, key] = costOfStart();
    EXPECT_EQ(cost, 2) << "a retry does not prolong the time for retries";
    // Asking for a continue shows that the battle was really played, so the start after it costs
    // stamina even though it follows at once.
    player.ok("onBattleContinue.api", "mode=0&battlekey=" + key);
    EXPECT_EQ(costOfStart().first, 2) << "that battle was played, and lost";
}

TEST_F(BattleTest, ANamedStartIsFreeOnlyWhenItsNameIsSentAgain) {
    // The expected treasure tells a repeated battle from a new one: a retry keeps the old treasure
    // whatever has been forced since.
    const auto costOf = [this](const std::string& startId, int treasure) {
        const int before = access.player().stamina;
        EXPECT_EQ(player.ok("onBattleStart.api", "stageid=1&startid=" + startId).integer("treasureid"), treasure);
        return before - access.player().stamina;
    };
    access.setStamina(10);
    access.forceTreasure(11);
    EXPECT_EQ(costOf("7f3a", 11), 2);
    access.advanceTime(std::chrono::seconds(10));
    access.forceTreasure(12);
    EXPECT_EQ(costOf("7f3a", 11), 0) << "the answer was lost, and the same start was sent again";
    // Only 10 seconds have passed, so without the new name this would have been taken for a retry.
    EXPECT_EQ(costOf("c41e", 12), 2) << "the last battle was quit, and this is a new one";

    access.advanceTime(std::chrono::seconds(61));
    access.forceTreasure(11);
    EXPECT_EQ(costOf("c41e", 11), 2) << "too late to be a retry";
}

TEST_F(BattleTest, OnlyTheOwnersLatestBattleCanBeEndedAndOnlyWithASoundReport) {
    // The second start follows at once and hands out a new key, which makes the first one unknown.
    const std::string abandoned = start(1);
    const std::string key = start(1);
    const std::string foreign = joinAnother().ok("onBattleStart.api", "stageid=1").text("battlekey");
    expectRefusal("onBattleEnd.api", report(abandoned, 1), "unknown battle");
    expectRefusal("onBattleEnd.api", report(foreign, 1), "unknown battle");
    expectRefusal("onBattleBossEnd.api", report(key, 1), "unknown battle");
    expectRefusal("onBattleEnd.api", report(key, 3), "invalid status");
    expectRefusal("onBattleEnd.api", report(key, 1, -1), "invalid kp");
    // A missing level, a trailing separator, a level or tool out of range, a level that is not a
    // number, and a pair with a third part.
    for (const char* tools : {"1", "1,1|", "1,6", "999,1", "1,x", "1,1,1"})
        expectRefusal("onBattleEnd.api", report(key, 1, 0, tools, 1), "invalid tool");
    // The refusals before it did not use up the battle: a sound report still ends it.
    player.ok("onBattleEnd.api", report(key, 1));

    // An online battle has a key as well, but it cannot be cashed in as an ordinary battle.
    const std::string online = player.ok("onBattleOnlinePlayerRegist.api").text("battlekey");
    expectRefusal("onBattleEnd.api", report(online, 1), "unknown battle");
}

// Stage 1 has at most 20 holes of 20 KP, and the KP of two more is in the pot from the start. It drops bread, twin
// daggers and bamboo spears at level 1, and lucky cats only in a battle for its rare treasure, the ship in a bottle.
TEST_F(BattleTest, AReportClaimsNoMoreThanTheBarrelOfItsStageHolds) {
    // Repeats one tool: tools(3, "4,1") gives "4,1|4,1|4,1".
    const auto tools = [](int count, const std::string& tool) {
        return fmt::format("{}", fmt::join(std::vector<std::string>(count, tool), "|"));
    };
    int battles = 0; // each with a start id of its own, so that no start is taken for a retry of the last
    const auto started = [&](int treasure, int stage = 1) {
        access.setStamina(10);
        access.forceTreasure(treasure);
        const std::string form = fmt::format("stageid={}&startid={}", stage, ++battles);
        return player.ok("onBattleStart.api", form).text("battlekey");
    };
    struct Claim {
        int kp;
        std::string tools;
        std::string refusal;
    };
    // Judges each claim in a battle of its own, as an accepted report ends the battle. An empty
    // refusal means that the claim must be accepted.
    const auto expectJudged = [&](const std::vector<Claim>& claims, int treasure = 12) {
        for (const Claim& claim : claims) {
            const std::string end = report(started(treasure), 1, claim.kp, claim.tools);
            if (claim.refusal.empty())
                EXPECT_EQ(player.call("onBattleEnd.api", end).outcome(), "OK") << claim.kp << ' ' << claim.tools;
            else
                expectRefusal("onBattleEnd.api", end, claim.refusal);
        }
    };
    const std::string tooMuchKp = "more KP than the barrel holds";
    const std::string tooManyTools = "more tools than the barrel holds";
    const std::string foreignTool = "tool is not of this stage";

    // 20 holes and 2 more in the pot, at 20 KP each, make 440. The tools go by the holes alone: 18
    // + 1 + 1 = 20 pass and 21 do not.
    expectJudged({{440, tools(18, "4,1") + "|1,1|40,1", ""},
                  {441, "", tooMuchKp},
                  {2'000'000'000, "", tooMuchKp},
                  {0, tools(21, "4,1"), tooManyTools},
                  {0, "12,3", foreignTool},
                  {0, "1,2", foreignTool},
                  {0, "29,1", foreignTool}});
    // 29 was refused above with treasure 12 and is accepted with 11, the rare treasure of stage 1.
    expectJudged({{0, "29,1", ""}}, 11);

    // A knife take-out lets every hole pay again, a gamble doubles the pot, and a pirate move pays without a hole.
    access.grantTool({6, 1}, 5);
    // Twice 20 holes and the 2 in the pot make 42 times 20 = 840 KP, and 40 tools.
    expectJudged({{840, tools(40, "4,1"), ""}, {841, "", tooMuchKp}, {0, tools(41, "4,1"), tooManyTools}});
    access.grantTool({17, 1}, 2);
    // The tools granted so far stay in their slots, so the effects add up: 840 KP and 40 tools
    // become 1,680 and 80.
    expectJudged({{1680, tools(80, "4,1"), ""}, {1681, "", tooMuchKp}, {0, tools(81, "4,1"), tooManyTools}});
    access.grantTool({3, 5}, 3);
    // The move adds 2 * 3 * 20 * 340 = 40,800 KP, so the limit is 42,480.
    expectJudged({{1680 + 2 * 3 * 20 * 340, "", ""}, {1681 + 2 * 3 * 20 * 340, "", tooMuchKp}});

    // Stage 5 drops no bread, but a bread sword makes it.
    access.clearStage(4);
    expectRefusal("onBattleEnd.api", report(started(52, 5), 1, 0, "4,1"), foreignTool);
    access.grantTool({74, 1}, 4);
    EXPECT_EQ(player.call("onBattleEnd.api", report(started(52, 5), 1, 0, "4,1")).outcome(), "OK");
}

TEST_F(BattleTest, OneStartHasOneEndAndTheSameEndSentAgainIsAnsweredAlike) {
    const std::string key = start(1);
    const std::string won = report(key, 1, 140, "1,1");
    const Answer first = callTwice("onBattleEnd.api", won);
    // The key alone does not make a report a repeat. One more tool makes it a different report,
    // which is refused.
    expectRefusal("onBattleEnd.api", report(key, 1, 140, "1,1|1,1"), "battle is over");
    expectRefusal("onBattleEnd.api", report(key, 2), "battle is over");
    // The exact repeat is still answered from the first result, even after other reports were
    // refused in between.
    EXPECT_EQ(player.ok("onBattleEnd.api", won).json, first.json);
    expectRefusal("onBattleEnd.api", report("0123456789abcdef0123456789abcdef", 1), "unknown battle");
}

// Mode 0 asks for a continue and mode 1 carries it out. All three kinds of battle follow the same
// rules, so one loop covers them.
TEST_F(BattleTest, EachAskAndCarryOutPairCostsOneKnife) {
    for (const auto& [family, stage] : {std::pair<std::string, int>{"", 1}, {"Boss", 101}, {"Event", 301}}) {
        access.setKnives(2);
        const std::string operation = "onBattle" + family + "Continue.api";
        const std::string key = start(stage, family);
        const std::string ask = "mode=0&battlekey=" + key;
        const std::string carryOut = "mode=1&battlekey=" + key;

        expectRefusal(operation, carryOut, "no continue was offered");
        // Both requests go through callTwice(), yet the two rounds take the knives from 2 to 1 to
        // 0.
        for (const int knivesLeft : {1, 0}) {
            callTwice(operation, ask);
            callTwice(operation, carryOut);
            EXPECT_EQ(access.player().knives, knivesLeft);
        }
        // The offer is made even without a knife; only carrying it out is refused.
        player.ok(operation, ask);
        expectRefusal(operation, carryOut, "knife");
        player.ok("onBattle" + family + "End.api", report(key, 2));
        expectRefusal(operation, ask, "battle is over");
    }
}

// Pessimistic: no tools, no continues, and no better than an equal chance against the most rivals a stage seats.
TEST_F(BattleTest, APlayerWhoPaysNothingReachesTheLastStage) {
    int battles = 0;
    std::chrono::minutes waited{};
    for (const Answer& stage : player.ok("getStage.api").list("stage")) {
        const int id = stage.integer("id");
        const int rare = findById(server->world().categories, stage.integer("category"))->rareTreasure;
        // Stays on a stage until the rare treasure of its category is won, then moves on to the
        // next.
        while (!access.player().treasures.contains(rare)) {
            // Moves the server's clock on in steps of 3 minutes until the stamina suffices, and
            // adds up the time waited.
            for (; access.player().stamina < stage.integer("stamina"); waited += 3min) access.advanceTime(3min);
            // With `enemymax` rivals, one battle in `enemymax` + 1 is won: with 3 rivals, every
            // fourth. The count runs on from stage to stage.
            const bool wins = ++battles % (stage.integer("enemymax") + 1) == 0;
            player.ok("onBattleEnd.api", report(start(id), wins ? 1 : 2));
            // Ends the test if the treasure never comes, as the loop would otherwise run forever.
            ASSERT_LT(battles, 200);
        }
        // The first stage has to be beaten within 6 battles and on the stamina that a new player
        // has.
        if (id == 1) {
            EXPECT_LE(battles, 6);
            EXPECT_EQ(waited, 0min);
        }
    }
    EXPECT_LT(waited, 12h);
    RecordProperty("battles", battles);
    RecordProperty("minutes_waited", waited.count());
}

} // namespace
