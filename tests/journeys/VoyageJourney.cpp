// The whole game, from its very first start to its last boss.

#include "battle/ZRMBattleManagerHelper.h"
#include "battle/rules/Barrel.h"
#include "menus/help/ZRMHelpPlayLayer.h"
#include "server/Tuning.h"
#include "server/world/World.h"
#include "tests/support/BattleJourney.h"
#include "tests/support/ResultSteps.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;

/// Nothing is arranged: all that the player comes to own is won by touch. The only liberties are a look at where the
/// pirate hides, which an online battle does not allow, and hurrying the server's clock while stamina returns.
class Voyage : public BattleJourney {
protected:
    static constexpr int LastStage = 10, WitchStage = 102;
    using Dialogs = std::vector<std::string>;

    void registerAs(const std::string& name) {
        launch();
        tap("EditBox");
        type(name);
        tap("zrm_r_tool_btn_ok");
        untilHub();
    }

    /// Plays the stage again and again, until a battle's result dialogs include that one. Gives those dialogs.
    Dialogs playUntil(int stageId, const std::string& dialog) {
        return playUntil(stageId, [&](const Dialogs& dialogs) { return std::ranges::count(dialogs, dialog) > 0; });
    }

    Dialogs playUntil(int stageId, const std::function<bool(const Dialogs&)>& isDone) {
        constexpr int MostBattles = 25;
        for (int battles = 0; battles < MostBattles; ++battles) {
            stageId == OnlineStage ? fightOnline() : fight(stageId);
            leaveBattle();
            const Dialogs dialogs = closeResultDialogs(*this);
            untilHub();
            expectClientAndServerAgree();
            if (isDone(dialogs)) return dialogs;
        }
        throw DriveError("The player is stuck at stage " + std::to_string(stageId));
    }

    void restFor(int stageId) {
        const int missing = server::findById(ownServer()->world().stages, stageId)->stamina - server().player().stamina;
        if (missing > 0) server().advanceTime(std::chrono::seconds(missing * server::tuning::SecondsPerStamina));
    }

private:
    void fight(int stageId) {
        restFor(stageId);
        challengeStage(stageId);
        until("ZRMBattleScene");
        if (sees("ZRMHelpPlayLayer")) readHelp();
        awaitTurn();
        if (isMyTurn()) return winBattle();
        tap("zrm_r_battle_continue_btn_no"); // an opponent was first, and lucky
    }

    void fightOnline() {
        const bool isFirstVisit = isHelpDue(ZRMHelpPlayType::Online);
        openStage(OnlineStage);
        if (isFirstVisit) readHelp();
        until("ZRMBattleScene");
        for (awaitTurn(); !battle().isHit(); awaitTurn()) {
            stabHole(rules::openHoles(battle().getPlayerSelf()->getHoles()).front()->holeIndex);
            if (sees("ZRMAlertLayer")) tap("zrm_r_common_alert_button_yes"); // too weak, and asked to pass
            until([] { return !isMyTurn(); }, "the turn to pass on");
        }
    }
};

TEST_F(Voyage, ANewPlayerClearsEveryStageAndBeatsBothBosses) {
    const std::string NewStage = "ZRMBattleResultNewStageInfoLayer", BossReward = "ZRMToolsDetailLayer";
    const server::World& world = ownServer()->world();
    const auto stage = [&](int id) { return *server::findById(world.stages, id); };
    registerAs("Anne");

    for (int id = FirstStage; id < LastStage; ++id) {
        const Dialogs dialogs = playUntil(id, NewStage);
        const bool opensArea = stage(id + 1).area != stage(id).area;
        EXPECT_THAT(dialogs, Contains("ZRMBattleResultNewAreaInfoLayer").Times(opensArea ? 1 : 0)) << "stage " << id;
    }
    const int lastPrize = server::findById(world.categories, stage(LastStage).category)->rareTreasure;
    playUntil(LastStage, [&](const Dialogs&) { return server().player().treasures.contains(lastPrize); });
    snap("voyage-last-stage");

    playUntil(KrakenStage, BossReward);
    playUntil(OnlineStage, [&](const Dialogs&) { return server().player().rate >= stage(WitchStage).requiredRate; });
    playUntil(WitchStage, BossReward);
    snap("voyage-end");

    std::vector<int> tools;
    for (const server::OwnedTool& tool : server().player().tools) tools.push_back(tool.kind.tool);
    EXPECT_THAT(tools, testing::IsSupersetOf({stage(KrakenStage).rewardTool, stage(WitchStage).rewardTool}));
}

} // namespace
