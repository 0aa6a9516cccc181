// A battle from its registration to its report, against the real server.

#include <fmt/ranges.h>

#include "battle/ZRMBattlePlayerUtils.h"
#include "battle/ZRMBattlePlayer_CPU.h"
#include "battle/rules/Barrel.h"
#include "data/ZRMBossStageManager.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMEnemyManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "data/ZRMTreasureManager.h"
#include "server/world/World.h"
#include "tests/battle/BattleTest.h"

using server::Fault;

namespace {

// The treasure id that makes a start one for a rare treasure.
constexpr int RareTreasure = 11;

// Gives the result the client should report for a fault. Refused, UnknownStatus and WrongShape
// still bring an answer, so they count as a refusal; apart from maintenance, the rest count as a
// failed call.
ZRMAPIResultType resultOf(Fault fault) {
    if (fault == Fault::Maintenance) return ZRMAPIResultType::Maintenance;
    const bool isAnswered = fault == Fault::Refused || fault == Fault::UnknownStatus || fault == Fault::WrongShape;
    return isAnswered ? ZRMAPIResultType::Refused : ZRMAPIResultType::Failed;
}

} // namespace

using Start = TableTest;

// Runs through every fault of a start. The faulty answer must leave neither holes nor players, not
// even those of the battle from the pass before, and no call may remain counted as loading.
// Sending the same request again then has to start the battle normally.
TEST_F(Start, ThatGoesWrongBuildsNothingAndCanBeSentAgain) {
    for (const Fault fault : server::AllFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Each pass ends with a successful start, so stamina is refilled to keep the next result
        // down to the fault alone.
        access.setStamina(30);
        access.failOnce("onBattleStart.api", fault);
        EXPECT_EQ(regist(stage), resultOf(fault));
        EXPECT_EQ(battle().getHoleNum() + battle().getPlayerCount(), 0);
        EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);

        ZRMAPI::sharedInstance()->send(log.lastRequest);
        EXPECT_EQ(awaitCall(), ZRMAPIResultType::OK);
        EXPECT_EQ(battle().getKP(), 20);
    }
    access.advanceTime(std::chrono::hours(1)); // so that the next start is no retry
    access.setStamina(0);
    EXPECT_EQ(regist(stage), ZRMAPIResultType::Refused);
    EXPECT_EQ(log.refusal, "stamina");
}

// The upper limits apply to a rare treasure: 50 holes, and an enemymax of 7 still gives no more
// than four players, the local one included.
TEST_F(Start, ForARareTreasureHasTheMostOfEverythingAndItsGuard) {
    stage->holemax = 50;
    stage->enemymin = 1;
    stage->enemymax = 7;
    stage->movemin = 0.5f;
    access.forceTreasure(RareTreasure);
    ASSERT_EQ(regist(stage), ZRMAPIResultType::OK) << "without a guard, a plain enemy stands in";

    // From here on stage 1 has a guard, told apart from the plain enemies by its 99 STR.
    ZRMEnemyManager::sharedManager()->loadData(
        Json::parse(R"({"enemy": [{"id": 2, "stage": 1, "boss": 1, "str": 99}]})"));
    access.forceTreasure(RareTreasure);
    ASSERT_EQ(regist(stage), ZRMAPIResultType::OK);
    EXPECT_EQ(battle().getHoleNum(), 50);
    EXPECT_EQ(battle().getPlayerCount(), 4);
    // The guard takes the first opponent's seat only; the next one is a plain enemy with 30.
    EXPECT_EQ(std::tuple(player(2).str, player(3).str), std::tuple(99, 30));
    // The guard waits for movemin, the shortest time the stage allows. The cast to a reference
    // throws if this player is not run by the computer.
    EXPECT_EQ(dynamic_cast<ZRMBattlePlayer_CPU&>(player(2)).getNextWait(), 0.5f);
}

TEST_F(Start, MakesTheBestOfOddStageDataOrFails) {
    // A maximum of 0 lies below its minimum, and then the minimum decides: 20 holes, two opponents
    // and a wait of movemin.
    stage->holemax = stage->enemymax = 0;
    stage->movemax = 0;
    stage->toolratio = 1;
    begin();
    EXPECT_EQ(std::tuple(battle().getHoleNum(), battle().getPlayerCount()), std::tuple(20, 3));
    EXPECT_EQ(dynamic_cast<ZRMBattlePlayer_CPU&>(player(3)).getNextWait(), stage->movemin);

    // Clears one field at a time and puts it back afterwards, so each refusal has a single cause.
    // An enemy of stage 0 leaves this stage without any opponent.
    for (int* needed : {&stage->holemin, &stage->enemymin, &enemy->stage}) {
        const int before = std::exchange(*needed, 0);
        // Keeps lack of stamina from being the reason for the refusal.
        access.setStamina(30);
        EXPECT_EQ(regist(stage), ZRMAPIResultType::Refused);
        EXPECT_EQ(battle().getHoleNum() + battle().getPlayerCount(), 0);
        *needed = before;
    }
}

using End = TableTest;

// Wins one battle for each fault. A faulty answer to the report must change neither KP nor the
// treasure count, and must not wipe the level; sending the report again credits the 20 KP and one
// treasure exactly once.
TEST_F(End, ThatGoesWrongCreditsNothingUntilItIsSentAgain) {
    const ZRMStatusManager& status = *ZRMStatusManager::sharedManager();
    // One point short of the next level, so that the first credited win raises it.
    access.setExp(99);
    for (const Fault fault : server::AllFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        begin();
        self().stab(PirateHole);
        const std::int64_t kp = status.getKP();
        // A copy, because the treasure's own count changes once the win is credited.
        const int owned = battle().getTreasure()->count;

        access.failOnce("onBattleEnd.api", fault);
        EXPECT_EQ(reportEnd(), resultOf(fault));
        EXPECT_EQ(std::tuple(status.getKP(), battle().getTreasure()->count), std::tuple(kp, owned));
        EXPECT_GT(status.getlevel(), 0);

        ZRMAPI::sharedInstance()->send(log.lastRequest);
        EXPECT_EQ(awaitCall(), ZRMAPIResultType::OK);
        EXPECT_EQ(std::tuple(status.getKP(), battle().getTreasure()->count), std::tuple(kp + 20, owned + 1));
        if (owned == 0) {
            EXPECT_NE(ZRMDataRetainer::getInstance()->getStaminaUpData(), nullptr) << "the first win brings a level";
        }
    }
}

TEST_F(End, AnsweredWithAStatusThatIsNeitherOKNorNGIsStoredAsOK) {
    const ZRMStatusManager& status = *ZRMStatusManager::sharedManager();
    begin();
    self().stab(PirateHole);
    const std::int64_t kp = status.getKP();
    const int owned = battle().getTreasure()->count;

    // The answer says nothing of the KP or the treasure won, so the client has to add both itself,
    // while the level of 7 comes from the answer.
    access.answerOnce("onBattleEnd.api", R"({"status": "AHOY", "level": 7, "shortexp": 10, "exp": 900,
        "staminamax": 40, "stamina": 12, "remain": 0, "relogin": 0, "knifesc": 0, "knifeac": 0, "list": []})");
    EXPECT_EQ(reportEnd(), ZRMAPIResultType::OK);
    EXPECT_EQ(std::tuple(status.getKP(), battle().getTreasure()->count, status.getlevel()),
              std::tuple(kp + 20, owned + 1, 7));
}

/// The local player stabs at random, and tries a tool in every other turn.
class WholeBattle : public BattleTest {
protected:
    // Puts a random tool into each ready slot, at a level from 1 to the highest it has. The grants
    // go to the server's account, so the player is loaded again before the client can use them.
    void equipAtRandom() {
        const auto& tools = running->world().tools;
        for (int slot = 1; slot <= rules::ReadySlotCount; ++slot) {
            const server::Tool& tool = m_chance.anyOf(tools);
            access.grantTool({tool.id, 1 + m_chance.below(tool.maxLevel())}, slot);
        }
        reloadPlayer();
    }

    // Plays until the pirate is found and keeps its own tally of the KP and tools gained, for the
    // report to be compared with.
    void playToTheEnd() {
        // The tally begins with what is in the pot at the start, twice the stage's kpval.
        log.foundKP = 2 * battle().getCurrentStage()->kpval;
        log.found.clear();
        battle().gameStartWithCount(0);
        // Called at every step, so it does nothing outside the local player's turn. A tool may end
        // that turn or the battle; a stab refused for any reason but lack of STR is simply tried
        // again at a later step.
        const auto makeMove = [&] {
            if (battle().getPlayerTurn() != &self() || battle().getPlayInfo() != ZRMPLAYINFO::Playing) return;
            if (m_chance.percent(50)) self().useTool(ZRMSKILLSOCKET{1 + m_chance.below(rules::ReadySlotCount)});
            const int index = m_chance.anyOf(rules::openHoles(self().getHoles()))->holeIndex;
            if (self().stab(index) == ZRMSTABRESULT::NotEnoughSTR) self().pass();
        };
        const auto isOver = [&] {
            makeMove();
            // These coins reach the pot without a hole being stabbed, so they are added here. The
            // check is true once per payment and must be asked at every step.
            if (battle().checkShowCoinSkillZorumaMove())
                log.foundKP += ZRMBattlePlayerUtils::skillOf(log.lastTool).value2;
            return battle().isHit();
        };
        ASSERT_TRUE(stepUntil(isOver, 1000));
    }

    // Compares the report with the tally, and then the client's data with the server's account. A
    // running gamble of whoever found the pirate doubles both KP and tools: 25 KP and one tool
    // become 50 KP and that tool twice.
    void expectReportOfWhatWasFound() {
        std::vector<std::string> tools = log.found;
        const bool isDoubled = battle().getPlayerHit()->gambleState == ZRMGambleState::Running;
        // Copies from log.found because a vector must not be given its own range to insert.
        if (isDoubled) tools.insert(tools.end(), log.found.begin(), log.found.end());
        const bool won = battle().getPlayerHit() == &self();
        const auto report = access.calls().back().fields;
        EXPECT_EQ(report.at("status"), won ? "1" : "2");
        EXPECT_EQ(report.at("kp"), std::to_string(log.foundKP * (isDoubled ? 2 : 1)));
        EXPECT_EQ(report.at("tool"), fmt::format("{}", fmt::join(tools, "|")));

        const server::PlayerState account = access.player();
        EXPECT_EQ(ZRMStatusManager::sharedManager()->getKP(), account.kp);
        EXPECT_EQ(ZRMToolManager::sharedManager()->getToolSelfCount(), std::ssize(account.tools));
        // Slot 5 holds the one-time item, which must be gone from the account's ready tools
        // exactly when it was used in the battle.
        EXPECT_EQ(ZRMToolManager::sharedManager()->getReadyTool(5) != nullptr,
                  self().getUsedSkillStat() == ZRMUSEDSKILLSTAT::Unused);
    }

private:
    rules::Chance m_chance;
};

TEST_F(WholeBattle, OnEveryStageEndsAndReportsWhatTheHolesGave) {
    access.setRate(1000);
    std::size_t stagesPlayed = 0;
    const ZRMStageManager* families[] = {ZRMStageManager::sharedManager(), ZRMBossStageManager::sharedManager(),
                                         ZRMStageEventManager::sharedManager()};
    for (const ZRMStageManager* family : families) {
        for (ZRMStageData* stage : family->getStages()) {
            // Some stages open only after another one; that one is marked as cleared so the start
            // is not refused.
            if (stage->stagecondition != 0) access.clearStage(stage->stagecondition);
            for (int seed = 0; seed < 4; ++seed) {
                SCOPED_TRACE(fmt::format("stage {}, seed {}", stage->id, seed));
                // Gives each battle a seed of its own, such as 302 for stage 3 and seed 2,
                // matching the trace above. It has to come before the tools are drawn.
                srand48(stage->id * 100 + seed);
                access.setStamina(30);
                equipAtRandom();
                ASSERT_EQ(regist(stage), ZRMAPIResultType::OK) << log.refusal;
                // A failed ASSERT inside a helper only leaves that helper, so the check is needed
                // to stop the test here.
                ASSERT_NO_FATAL_FAILURE(playToTheEnd());
                ASSERT_EQ(reportEnd(), ZRMAPIResultType::OK);
                expectReportOfWhatWasFound();
            }
            ++stagesPlayed;
        }
    }
    // Guards against a family that loads empty, for which the loops would pass without playing
    // anything.
    EXPECT_EQ(stagesPlayed, running->world().stages.size() - 1) << "all but the online stage";
}
