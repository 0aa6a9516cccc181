/*
 * Checks what tool skills do to a running battle: their price, their effect, how long they last
 * and why a use is refused. Tests begin with the local player on turn, put tools into that
 * player's slots and use them, or let the second player attack. Time passes mostly in whole
 * rounds, because guards, seals and gambles are tied to turns. Results are read from the players'
 * state, the holes and the event log, which is empty again once taken.
 */
#include "battle/ZRMBattlePlayerUtils.h"
#include "tests/battle/BattleTest.h"

using enum ZRMSkillType;

class Skills : public TableTest {
protected:
    static constexpr int CatTool = 21;

    void SetUp() override { begin(); }

    // Replaces the tool in the first slot on each call, so one test can use many skills. The id
    // matters only where tools must be told apart, as with cat seals or the list of used tools.
    static ZRMSKILLRESULT use(const rules::Skill& skill, int toolId = 1) {
        self().setBattleTool1st(toolWith(skill, toolId));
        return self().useTool1st();
    }

    /// The first opponent's turn, in which it uses the skill; the local player's turn follows.
    static void suffer(const rules::Skill& skill) {
        self().pass();
        EXPECT_EQ(battle().skill(&player(2), toolWith(skill, 2), ZRMSKILLSOCKET::First), ZRMSKILLRESULT::Used);
        playRound();
    }

    /// Everybody passes until it is the local player's turn again.
    static void playRound() {
        // Passes before it looks, so a call in the local player's own turn plays a full round
        // instead of returning at once.
        do battle().pass(battle().getPlayerTurn());
        while (battle().getPlayerNoTurn() != ZRMPLAYER_LOCAL);
    }

    static std::ptrdiff_t count(ZRMHoleType type) {
        return std::ranges::count(battle().getHolesToPlayer(), type, &rules::Hole::holeType);
    }
};

TEST_F(Skills, ReportCostThenEffectThenUseThenTheUsersGain) {
    // Gains are logged as asked for, not as they fit: 40 STR less 2 leaves room for 2, yet the log
    // says 7. A value of -1 asks for all 40. With Pass, the turn moves on before the use is
    // reported. Type 20 has no effect but still costs its 4.
    const std::pair<rules::Skill, std::vector<std::string>> cases[] = {
        {{Recovery, 2, 7}, {"str 1 -2 7", "skill 1 1", "str 1 7 3"}},
        {{Recovery, 0, -1}, {"str 1 0 7", "skill 1 1", "str 1 40 3"}},
        {{STRAttack, 6, 99}, {"str 1 -6 7", "str 2 -99 6", "str 3 -99 6", "skill 1 1"}},
        {{Pass, 0, 8}, {"str 1 0 7", "str 2 1 5", "turn 1 2", "skill 1 1", "str 1 8 4"}},
        {{ZRMSkillType{20}, 4}, {"str 1 -4 7", "skill 1 1"}},
    };
    for (const auto& [skill, events] : cases) {
        log.take();
        use(skill);
        EXPECT_EQ(log.take(), events);
        playRound();
        EXPECT_THAT(log.take(), testing::Contains("skill-end 1 1"));
    }
}

TEST_F(Skills, AreRefusedWithoutCost) {
    self().str = 5;
    EXPECT_EQ(self().useTool3rd(), ZRMSKILLRESULT::NoTool);
    EXPECT_EQ(self().useSelfTool(ZRMToolData::create(1, 99), ZRMSKILLSOCKET::First), ZRMSKILLRESULT::NoTool);
    EXPECT_EQ(use({Guard, 6}), ZRMSKILLRESULT::NotEnoughSTR);
    battle().gamePause();
    EXPECT_EQ(use({Guard, 1}), ZRMSKILLRESULT::Paused);
    battle().gameResume();
    // The only use that costs anything: 5 - 4 = 1. The 1 left could still pay for the next Guard,
    // so the refusals below come from the running skill and from the turn, not from the price.
    EXPECT_EQ(use({Guard, 4}), ZRMSKILLRESULT::Used);
    EXPECT_EQ(use({Guard, 1}), ZRMSKILLRESULT::StillActive);
    self().pass();
    EXPECT_EQ(use({Guard, 1}), ZRMSKILLRESULT::NotYourTurn);
    EXPECT_EQ(self().str, 1);
}

TEST_F(Skills, TheOneTimeItemWorksOnceButCostsEveryTime) {
    self().setBattleToolUsed(toolWith({Guard, 10}));
    EXPECT_EQ(self().useToolUsed(), ZRMSKILLRESULT::Used);
    EXPECT_EQ(self().getUsedSkillStat(), ZRMUSEDSKILLSTAT::Active);
    playRound();
    EXPECT_EQ(self().getUsedSkillStat(), ZRMUSEDSKILLSTAT::Spent);
    EXPECT_EQ(self().useToolUsed(), ZRMSKILLRESULT::OneTimeUsed);
    // 40 - 10 = 30, plus 1 as the next turn begins, less 10 for the refused second use.
    EXPECT_EQ(self().str, 21);
}

TEST_F(Skills, AGuardHoldsUntilItsUsersNextTurn) {
    for (const ZRMSkillType attack : {STRAttack, CatSkillAttack, SkillAttack}) {
        // The guard is itself a cat tool, so a cat seal that got past it would make the next pass
        // of the loop fail here.
        ASSERT_EQ(use({Guard}, CatTool), ZRMSKILLRESULT::Used);
        suffer({attack, 0, 10});
    }
    EXPECT_EQ(self().str, 40);
    EXPECT_EQ(self().sealState, ZRMSealState::None);
    suffer({STRAttack, 0, 10});
    // Without a guard, 40 - 10 = 30, and the new turn adds 1.
    EXPECT_EQ(self().str, 31);
}

TEST_F(Skills, ASealEndsWithTheSealersNextTurnButACatSealStays) {
    suffer({SkillAttack});
    EXPECT_EQ(use({Recovery}), ZRMSKILLRESULT::Sealed);
    suffer({CatSkillAttack});
    // Gives the second player one more turn, which would have ended a plain seal.
    playRound();
    EXPECT_EQ(use({Recovery}, CatTool), ZRMSKILLRESULT::Sealed);
    EXPECT_EQ(use({Recovery}), ZRMSKILLRESULT::Used);
}

TEST_F(Skills, AGambleDoublesThePotOrEndsAllSkills) {
    battle().addTool(ZRMToolData::create(12, 3));
    battle().addTool(ZRMToolData::create(4, 1));
    use({Gamble});
    self().stab(PirateHole);
    reportEnd();
    const auto report = access.calls().back().fields;
    // The pot of 20 is doubled, and the list of tools is repeated for the same reason.
    EXPECT_EQ(report.at("kp"), "40");
    EXPECT_EQ(report.at("tool"), "12,3|4,1|12,3|4,1");

    begin();
    use({Gamble});
    playRound();
    EXPECT_EQ(use({Recovery}), ZRMSKILLRESULT::GambleSpent);
    self().stab(PirateHole);
    EXPECT_EQ(battle().getKP(), 20);
}

TEST_F(Skills, ChangeTheBarrelAndAPulledKnifesHolePaysAgain) {
    hole(0).putKnife(2);
    use({ItemUp, 0, 100});
    EXPECT_EQ(count(ZRMHoleType::Tool), 0) << "the stage drops nothing";

    playRound();
    use({CoinUp, 0, 100}, 2);
    // All 20 holes but the pirate's; the hole with a knife changes too.
    EXPECT_EQ(count(ZRMHoleType::KP), 19);
    self().stab(1);
    wait(0.5f);
    playRound();
    use({KnifeTakeOut, 0, 100}, 3);
    EXPECT_THAT(knivesOf(2), IsEmpty());
    self().stab(1);
    // Hole 1 has paid twice into the pot of 20, before and after its knife was pulled.
    EXPECT_EQ(battle().getKP(), 40);
    EXPECT_THAT(self().usedSkillTools, ElementsAre(1, 2));
}

TEST_F(Skills, ItemUpFillsOnlyPlainOpenHoles) {
    stage->toolRatios.push_back(ZRMStageToolRatioData::create());
    stage->toolRatios[0]->ratio = 1;
    hole(0).putKnife(2);
    hole(1).putKP(5);
    use({ItemUp, 0, 100});
    // 20 holes less the one with a knife, the one with KP and the pirate's.
    EXPECT_EQ(count(ZRMHoleType::Tool), 17);
}

TEST_F(Skills, PayKPOrSTRLater) {
    use({ZorumaMove, 0, 0, 50});
    EXPECT_FALSE(battle().checkShowCoinSkillZorumaMove());
    playRound();
    // At 100 the skill pays its 50 into the pot, 20 + 50 = 70, where 0 paid nothing. The check
    // below answers true once per payment.
    use({ZorumaMove, 0, 100, 50});
    EXPECT_EQ(battle().getKP(), 70);
    EXPECT_TRUE(battle().checkShowCoinSkillZorumaMove());
    EXPECT_FALSE(battle().checkShowCoinSkillZorumaMove());

    playRound();
    use({ContinuouslyRecover, 30, 4});
    playRound();
    playRound();
    // 40 - 30 = 10, then 1 + 4 at the start of each of two turns.
    EXPECT_EQ(self().str, 20);
}

TEST_F(Skills, APatternIsFreeAndCanCompleteARow) {
    auto* level = ZRMToolLevelMasterData::create();
    level->value1 = 9;
    for (const int index : {10, 12, 13, 14}) hole(index).putKnife(1);
    self().str = 0;
    // Rows have five holes, so the column of hole 1 is 1, 6, 11 and 16. Hole 11 completes the row
    // from 10 to 14, and its bonus is the 5 STR found below.
    ZRMBattlePlayerUtils::stabSkillMultiplesVertical2(&self(), 1, nullptr, level);
    EXPECT_THAT(knivesOf(1), ElementsAre(1, 6, 10, 11, 12, 13, 14, 16));
    EXPECT_EQ(self().str, 5);
}

TEST_F(Skills, ConsecutiveStabsAreFreeAndTheLastEndsTheTurn) {
    use({ConstantlyCount, 0, 3});
    // The second stab at hole 0 meets a knife and does not count, so one of the three stabs is
    // still left.
    for (const int index : {0, 0, 1}) self().stab(index);
    EXPECT_EQ(battle().getPlayInfo(), ZRMPLAYINFO::Playing);
    for (const int index : {2, 3}) self().stab(index);
    EXPECT_THAT(knivesOf(1), ElementsAre(0, 1, 2));
    EXPECT_EQ(self().str, 40);
}

TEST_F(Skills, AStabLoopRunsUntilItsLuckOrItsTurnEnds) {
    use({ConstantlyLoop, 0, 100});
    for (const int index : {0, 1, 2}) self().stab(index);
    self().pass();
    EXPECT_EQ(self().stab(3), ZRMSTABRESULT::Nothing);

    playRound();
    use({ConstantlyLoop, 0, 0});
    // Hole 0 already has a knife and leaves the loop running; the stab at 5 ends it, so 6 comes
    // too late.
    for (const int index : {0, 5, 6}) self().stab(index);
    EXPECT_THAT(knivesOf(1), ElementsAre(0, 1, 2, 5));
}

TEST_F(Skills, TheBreadSwordAddsBreadToWhatTheHoleHeld) {
    hole(0).putKP(5);
    use({BreadSword, 0, 100});
    self().stab(0);
    EXPECT_THAT(log.found, ElementsAre("4,1"));
    EXPECT_EQ(battle().getKP(), 25);
}
