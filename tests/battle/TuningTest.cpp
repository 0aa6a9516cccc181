// Is the world fair to somebody who pays nothing? A bot finds out, through the real rules and the real server.

#include "server/Tuning.h"
#include "battle/ZRMBattlePlayerUtils.h"
#include "battle/rules/Barrel.h"
#include "data/ZRMBossStageData.h"
#include "data/ZRMBossStageManager.h"
#include "tests/battle/BattleTest.h"

using namespace std::chrono_literals;

namespace {

/// Plays as a modest beginner would: it knows nothing of the pirate, keeps the tools it started with, and never spends
/// a magic knife. Its clock counts the opponents' turns, its own pondering, the menus and the waits for stamina.
class FreePlayer : public BattleTest {
protected:
    void clear(int stageId) {
        playUntilWon(ZRMStageManager::sharedManager()->getStage(stageId), [] { return battle().getTreasure()->rare; });
    }

    void beatBoss(int stageId) {
        playUntilWon(ZRMBossStageManager::sharedManager()->getStage(stageId), [] { return true; });
    }

    std::chrono::minutes elapsed() const { return std::chrono::ceil<std::chrono::minutes>(m_elapsed); }

private:
    static constexpr int MostBattles = 50;
    static constexpr std::chrono::milliseconds PerOwnTurn = 3s, PerOtherTurn = 1200ms, AroundBattle = 25s;

    void playUntilWon(ZRMStageData* stage, const std::function<bool()>& isWanted) {
        for (int battles = 0; battles < MostBattles; ++battles) {
            restFor(stage->stamina);
            ASSERT_EQ(regist(stage), ZRMAPIResultType::OK) << log.refusal;
            ASSERT_NO_FATAL_FAILURE(fight());
            ASSERT_EQ(reportEnd(), ZRMAPIResultType::OK);
            spend(AroundBattle);
            if (battle().getPlayerHit() == &self() && isWanted()) return;
        }
        FAIL() << "stuck at stage " << stage->id;
    }

    void restFor(int stamina) {
        const int missing = std::max(stamina - access.player().stamina, 0);
        spend(std::chrono::seconds(missing * server::tuning::SecondsPerStamina));
    }

    void fight() {
        const auto* boss = dynamic_cast<ZRMBossStageData*>(battle().getCurrentStage());
        const auto isMyMove = [] {
            return battle().getPlayInfo() == ZRMPLAYINFO::Playing && battle().getPlayerTurn() == &self();
        };
        battle().gameStart();
        for (int turn = 0; !boss || turn < boss->getTurnCount(); ++turn) {
            ASSERT_TRUE(stepUntil([&] { return isMyMove() || battle().isHit(); }, 60));
            if (battle().isHit()) return;
            if (!makeMove()) ++turn; // a boss counts a pass twice
            spend(PerOwnTurn + (battle().getPlayerCount() - 1) * PerOtherTurn);
        }
    }

    /// False when it had to pass.
    bool makeMove() {
        constexpr int Reserve = 15; // of STR, for the plain stabs that may still be needed
        const int daggersCost = ZRMBattlePlayerUtils::skillOf(self().getBattleTool1st()).cost;
        if (self().str >= daggersCost + Reserve) self().useTool1st();
        if (self().str < Reserve && self().getUsedSkillStat() == ZRMUSEDSKILLSTAT::Unused) self().useToolUsed();

        const int hole = rules::openHoles(self().getHoles()).front()->holeIndex; // row by row, for the bonus
        if (self().stab(hole) != ZRMSTABRESULT::NotEnoughSTR) return true;
        self().pass();
        return false;
    }

    void spend(std::chrono::milliseconds time) {
        m_elapsed += time;
        access.advanceTime(time);
    }

    std::chrono::milliseconds m_elapsed{};
};

// The bounds leave room for bad luck: as a rule the first stage takes two minutes, and all ten under an hour.
TEST_F(FreePlayer, ClearsTheFirstStageWithinMinutesAndTheRestWithinADay) {
    constexpr int LastStage = 10, KrakenStage = 101, WitchStage = 102;
    clear(1);
    EXPECT_LE(elapsed(), 10min);
    for (int stage = 2; stage <= LastStage; ++stage) clear(stage);

    access.setRate(server::tuning::RateForWinning);
    for (const int boss : {KrakenStage, WitchStage}) beatBoss(boss);
    EXPECT_LE(elapsed(), 12h);
}

} // namespace
