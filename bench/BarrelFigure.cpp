// A frame of the real battle scene while the player scrolls, with a barrel of 500 holes and with one of 20.

#include "app/SaveFiles.h"
#include "app/ZRMSceneUtil.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "bench/Figure.h"
#include "data/ZRMBossStageManager.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "scenes/battle/ZRMBattleScene.h"
#include "server/TestAccess.h"
#include "tests/driver/Driver.h"

#include <GLES2/gl2.h>

namespace {

/// A boss waits for as long as the player takes.
constexpr int BossStage = 101;
constexpr int BattlesEach = 5, FramesPerBattle = 300;
constexpr float ScrollPerFrame = 30;

void logIn(Driver& driver, server::TestAccess& server) {
    const std::string folder = desktop::Game::writablePath(driver.options());
    if (!Files::makeDirectories(folder) ||
        !Files::write(folder + '/' + std::string(savefiles::LoginKey), server.registerPlayer("Anne"))) {
        throw std::runtime_error("Cannot write the login key");
    }
    driver.launch();
    driver.until("ZRMMenuScene");
}

/// Gives the barrel of a battle in the player's first turn, with a sword in every other hole.
ZRMBattleBaseLayer* startBattle(Driver& driver, int holes) {
    ZRMStageData* stage = ZRMBossStageManager::sharedManager()->getStage(BossStage);
    stage->holemin = stage->holemax = holes;
    ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Boss);
    ZRMBattleManager* battle = ZRMBattleManagerHelper::getManager();
    battle->registBattleBoss(stage, nullptr);
    driver.until([&] { return battle->getHoleNum() == holes; }, "the barrel");
    for (int hole = 0; hole < holes; hole += 2) battle->getHole(hole)->putKnife(ZRMPLAYER_LOCAL);

    ZRMSceneUtil::changeScene(ZRMBattleScene::scene(stage));
    driver.wait(8);
    return static_cast<ZRMBattleBaseLayer*>(lookFor("ZRMBattleBaseLayer").at(0).node);
}

/// Sweeps up and down the whole barrel.
double frameMilliseconds(ZRMBattleBaseLayer* barrel, Renderer& renderer) {
    TVLScrollView* scroll = barrel->getScrollView();
    float pace = ScrollPerFrame;
    const auto frame = [&] {
        const float offset = scroll->getViewOffset().y;
        if (offset + pace > 0 || offset + pace < scroll->topOffset().y) pace = -pace;
        scroll->setViewOffset({0, offset + pace});
        barrel->tvlScrollViewDidScroll(scroll);
        Director::shared().step();
        renderer.drawFrame(Director::shared());
        renderer.window().present();
        glFinish();
    };
    return bench::race({frame}, FramesPerBattle).front();
}

void measure(bench::Report& report) {
    Driver driver({.language = "en"});
    server::TestAccess server(*driver.ownServer());
    logIn(driver, server);
    std::string error;
    const auto renderer = Renderer::create({.size = driver.options().size, .offscreen = true}, error);
    if (!renderer) return report.fail(error);

    // There is one battle at a time, so it is whole battles that take turns. The quickest was disturbed the least.
    std::map<int, double> best{{500, HUGE_VAL}, {20, HUGE_VAL}};
    for (int round = 0; round < BattlesEach; ++round) {
        for (auto& [holes, time] : best) {
            server.setStamina(30);
            time = std::min(time, frameMilliseconds(startBattle(driver, holes), *renderer));
        }
    }
    report.atMost({"a frame with 500 holes", best[500]}, 1.2, {"with 20 holes", best[20]});
}

const bench::Figure figure("barrel", measure);

} // namespace
