/*
 * Checks the order and timing of turns: the countdown, what a stab costs and when it ends the
 * turn, the row bonus, continuing after a defeat, and the moves of bosses and computer opponents.
 * Tests move the clock by small waits on both sides of a deadline and compare the events logged in
 * between. Taking the log empties it, so tests take it once beforehand to drop events they do not
 * care about.
 */
#include "battle/ZRMBattlePlayer_CPU.h"
#include "data/ZRMBossStageManager.h"
#include "engine/scene/Scheduler.h"
#include "tests/battle/BattleTest.h"

using Turns = TableTest;

TEST_F(Turns, BeginAfterACountDownOfOneSecondSteps) {
    ASSERT_EQ(regist(stage), ZRMAPIResultType::OK);
    EXPECT_EQ(self().stab(0), ZRMSTABRESULT::NotPlaying);
    log.take();

    battle().gameStartWithCount(4);
    // The first number is logged at once and the others a second apart, so 3.9 seconds show 4 to 1
    // and stop just short of 0.
    wait(3.9f);
    EXPECT_THAT(log.take(), ElementsAre("count 4", "count 3", "count 2", "count 1"));
    EXPECT_EQ(self().stab(0), ZRMSTABRESULT::CountingDown);
    log.take();

    wait(3);
    const ZRMPLAYER first = battle().getPlayers().front()->playerNo;
    EXPECT_THAT(log.take(), ElementsAre("count 0", fmt::format("str {} 1 5", first), fmt::format("turn 0 {}", first)));
}

TEST_F(Turns, AStabCostsSTRAndEndsTheTurnAMomentLater) {
    begin();
    EXPECT_EQ(self().stab(0), ZRMSTABRESULT::Stabbed);
    EXPECT_EQ(self().stab(1), ZRMSTABRESULT::Nothing);
    // The turn ends between 0.25 and 0.35 seconds after the stab. Until then a second stab gives
    // Nothing; afterwards it is NotYourTurn.
    wait(0.25f);
    EXPECT_THAT(log.take(), ElementsAre("str 1 -3 1", "stab 1 0", "refused 1 0"));
    wait(0.1f);
    EXPECT_THAT(log.take(), ElementsAre("str 2 1 5", "turn 1 2"));
    EXPECT_EQ(self().stab(1), ZRMSTABRESULT::NotYourTurn);
    EXPECT_EQ(self().str, 37);
}

TEST_F(Turns, ARefusedStabChangesNothing) {
    begin();
    hole(3).putKnife(2);
    self().str = 2;
    EXPECT_EQ(self().stab(-1), ZRMSTABRESULT::Nothing);
    EXPECT_EQ(self().stab(20), ZRMSTABRESULT::Nothing);
    // With 2 STR a stab at 3 is out of reach, yet the answer is AlreadyStabbed: the hole is
    // checked before the price.
    EXPECT_EQ(self().stab(3), ZRMSTABRESULT::AlreadyStabbed);
    EXPECT_EQ(self().stab(4), ZRMSTABRESULT::NotEnoughSTR);
    self().str = 3;
    battle().gamePause();
    EXPECT_EQ(self().stab(4), ZRMSTABRESULT::Paused);
    EXPECT_THAT(knivesOf(1), IsEmpty());

    battle().gameResume();
    EXPECT_EQ(self().stab(4), ZRMSTABRESULT::Stabbed);
    // STR that exactly matches the price is enough, and the refusals before took none of it.
    EXPECT_EQ(self().str, 0);
}

TEST_F(Turns, OnlyARowOfOnesOwnKnivesGivesTheBonus) {
    begin();
    for (const int index : {0, 1, 2, 3, 5, 6, 7}) hole(index).putKnife(1);
    hole(8).putKnife(2);
    // Fills the row from 5 to 9, which earns nothing because hole 8 belongs to another player.
    // Called this way, a stab costs no STR and does not end the turn, so the next one is still
    // allowed.
    battle().stab(9, &self(), false, false, false);
    self().stab(4);
    EXPECT_THAT(log.take(), ElementsAre("stab 1 9", "str 1 -3 1", "str 1 5 2", "row 1 4"));
    // 40 - 3 + 5 would be 42, but STR stops at 40.
    EXPECT_EQ(self().str, 40);
}

TEST_F(Turns, AContinueKeepsThePotAndHidesThePirateAgain) {
    begin();
    hole(0).putKP(15);
    // Every hole but the pirate's holds something, so a pirate who moves to another one has to
    // push out a tool.
    for (int index = 1; index < PirateHole; ++index) hole(index).putTool(12, 3);
    self().str = 5;
    for (const int index : {0, 1, PirateHole}) battle().stab(index, &player(3), false, false, false);
    EXPECT_EQ(battle().getPlayerNoHit(), 3);
    battle().pass(&self());
    log.take();

    battle().refreshForContinue();
    EXPECT_THAT(log.take(), ElementsAre("str 1 40 3", "continue", "str 1 1 5", "turn 2 1"));
    EXPECT_FALSE(battle().isHit());
    EXPECT_THAT(knivesOf(3), ElementsAre(0, 1));
    // The 20 of the start and the 15 from hole 0 survive, as does the single tool from hole 1.
    EXPECT_EQ(battle().getKP(), 35);
    EXPECT_EQ(battle().getTools().size(), 1u);
    EXPECT_EQ(battle().getHoleHit()->holeToolId, 0) << "the barrel would show a tool that nobody gets";
    EXPECT_EQ(self().stab(battle().getHoleHit()->holeIndex), ZRMSTABRESULT::Hit);
}

class BossTurns : public BattleTest {
protected:
    void SetUp() override {
        ASSERT_EQ(regist(ZRMBossStageManager::sharedManager()->getStage(101)), ZRMAPIResultType::OK);
        battle().gameStart();
        self().pass();
        log.take();
    }
};

TEST_F(BossTurns, TheBossPassesUntilTheBattleIsLost) {
    // The boss passes between 3.1 and 3.3 seconds after its turn began.
    wait(3.1f);
    EXPECT_EQ(battle().getPlayerNoTurn(), 2);
    wait(0.2f);
    EXPECT_EQ(battle().getPlayerNoTurn(), 1);

    self().pass();
    ZRMBattleManagerHelper::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE::Lost);
    // More than twice the boss's usual wait, to show that it no longer passes once the battle is
    // lost.
    wait(7);
    EXPECT_EQ(battle().getPlayerNoTurn(), 2);

    const ZRMBattleHoleData* pirate = battle().getHoleHit();
    battle().refreshForContinue();
    // Unlike in an ordinary battle, the pirate stays in the same hole.
    EXPECT_EQ(battle().getHoleHit(), pirate);
    self().pass();
    EXPECT_EQ(battle().getPlayerNoTurn(), 2);
}

TEST_F(BossTurns, NothingOfABattleRunsOnIntoTheNext) {
    // The reference keeps the old boss alive after the new registration, so that the scheduler can
    // still be asked about it.
    const Ref<ZRMBattlePlayer> oldBoss = &player(2);
    battle().gameStartWithCount(3);
    ASSERT_EQ(regist(battle().getCurrentStage()), ZRMAPIResultType::OK);
    log.take();
    // Long enough for both the countdown of 3 and the boss's pass, had either survived.
    wait(5);
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_FALSE(Scheduler::isScheduled(oldBoss, &ZRMBattlePlayer_CPU::workAI));
}

class Opponent : public TableTest {
protected:
    // Done in the constructor, since the stage must be set before a test calls begin: one
    // opponent, who thinks for one second.
    Opponent() {
        stage->enemymin = stage->enemymax = 1;
        stage->movemin = stage->movemax = 1;
    }

    void giveTool(int toolId, int rule, std::array<int, 5> values) {
        auto* row = ZRMEnemyToolData::create();
        row->id = row->tool = toolWith({.type = ZRMSkillType::Guard}, toolId)->toolId;
        row->level = 1;
        row->type = rule;
        std::tie(row->v1, row->v2, row->v3, row->v4, row->v5) = std::tuple_cat(values);
        enemy->tools.push_back(row);
    }

    /// Lets the opponent play a turn that begins with this STR, and gives the id of the tool it used, or 0.
    int toolOfTurn(int str = 30) {
        // One less, because the turn itself begins by adding 1.
        player(2).str = str - 1;
        self().pass();
        EXPECT_TRUE(stepUntil([] { return battle().getPlayerNoTurn() == 1; }, 3));
        const ZRMToolData* tool = player(2).getBattleTool(ZRMSKILLSOCKET::First);
        return tool ? tool->toolId : 0;
    }
};

TEST_F(Opponent, WaitsUsesItsToolAndStabsAMomentLater) {
    giveTool(1, 1, {});
    begin();
    self().pass();
    // Stops just before the opponent's second of thinking is over. The tool follows by 1.15
    // seconds and the knife by 1.25.
    wait(0.95f);
    log.take();
    wait(0.2f);
    EXPECT_THAT(log.take(), ElementsAre("str 2 0 7", "skill 2 1"));
    wait(0.1f);
    EXPECT_EQ(knivesOf(2).size(), 1u);
    wait(0.4f);
    EXPECT_EQ(toolOfTurn(), 0) << "such a tool is used once";
}

TEST_F(Opponent, UsesAToolOnlyInsideItsWindows) {
    giveTool(1, 2, {50, -1, 0, 0, -1});    // once, at half STR or less
    giveTool(2, 3, {80, 80, 0, 0, 100});   // whenever sixteen holes are open
    giveTool(3, 4, {-1, 90, 75, -1, 100}); // nearly full STR and at most fifteen holes
    giveTool(5, 9, {-1, -1, -1, -1, 100}); // no such rule
    begin();
    std::vector<int> used;
    // The opponent stabs once a turn, so the open holes run from 20 down to 14. Of 30 STR, 16 is
    // over half and 15 is not; 26 is under 90 percent and 27 is not. The fifth turn is the one
    // with exactly sixteen holes.
    for (const int str : {16, 15, 15, 30, 30, 26, 27}) used.push_back(toolOfTurn(str));
    EXPECT_THAT(used, ElementsAre(0, 1, 0, 0, 2, 0, 3));
}

TEST_F(Opponent, PassesWithoutSTR) {
    begin();
    toolOfTurn(2);
    EXPECT_THAT(knivesOf(2), IsEmpty());
}

TEST_F(Opponent, ThatAvoidsThePirateLeavesHimForLastEvenWithoutWeights) {
    enemy->randratio = 0;
    begin();
    // Each turn takes one hole, so after these only the pirate's is open.
    for (int turn = 0; turn < PirateHole; ++turn) toolOfTurn();
    EXPECT_FALSE(battle().isHit());
    self().pass();
    // The find ends the battle and the turn never comes back, so waiting for it with toolOfTurn
    // would fail.
    wait(2);
    EXPECT_EQ(battle().getPlayerNoHit(), 2);
}
