// The online client with the battle scene on top. A record is a number of steps to take first, and a server's frame.

#include "battle/ZRMBattleManagerHelper.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "battle/rules/Frames.h"
#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "scenes/battle/ZRMBattleScene.h"
#include "server/world/World.h"
#include "tests/fuzz/Backend.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/fuzz/Stage.h"

#include <picojson.h>

namespace {

/// Stands in for the hub.
struct WaitingRoom : ZRMBattleOnlineManagerDelegate {
    // Any stage will do for a battle, so the first one is taken. begin() is dereferenced
    // unchecked, so logIn must have loaded the stages before a frame can lead here.
    void didSockRecvStageDataComp(ZRMStageData*) override {
        ZRMStageData* stage = *ZRMStageOnlineManager::sharedManager()->getStages().begin();
        Director::shared().runningScene()->addChild(ZRMBattleScene::create(stage));
    }
};

// A frame of another kind does not decode as a stab's outcome and counts as in turn, so the filter
// drops nothing but refused stabs.
bool isOutOfTurn(const std::string& frame) {
    const auto stab = frames::decode<frames::StabOutcome>(frame);
    return stab && stab->result == ZRMSTABRESULT::NotYourTurn;
}

/// Reading the animations would take most of a run, so copies with only their timing lie first on the search path.
void stripAnimations(const fuzz::Stage& stage) {
    for (const auto& file : std::filesystem::directory_iterator(Files::packagePath() + "hd/flash")) {
        if (file.path().extension() != ".sam") continue;
        picojson::value animation;
        picojson::parse(animation, Files::read(file.path()).value());
        // Just the pictures and the layers of each section go. Whatever else the file says stays
        // as it was, and that includes the timing.
        animation.get<picojson::object>().erase("pictures");
        for (auto& [name, section] : animation.get("sections").get<picojson::object>())
            section.get<picojson::object>().erase("layers");
        // Stage searches its writable directory before "hd", so the copy under "flash" is found
        // ahead of the packaged file of the same name.
        stage.writable().write("flash" / file.path().filename(), animation.serialize());
    }
}

void logIn() {
    fuzz::Backend backend;
    // The player is made once, in the capture, so all the answers below describe the same one.
    const auto answer = [&, &player = backend.newPlayer()](const char* operation) {
        return Json::parse(backend.call(player, operation));
    };
    ZRMStatusManager::sharedManager()->loadStatus(answer("getStatus.api"));
    ZRMStageOnlineManager::sharedManager()->loadStageData(answer("getStageOnline.api"));
    ZRMToolManager::sharedManager()->loadMasterData(answer("getTool.api"));
    ZRMToolManager::sharedManager()->loadMasterLevelData(answer("getToolLevel.api"));
    ZRMToolManager::sharedManager()->loadSelfData(answer("getZorumaTool.api"));
    ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Online);
}

} // namespace

/// For each tool, the beginning and the end of a real battle in which two players use it.
std::vector<std::string> fuzz::seeds() {
    constexpr std::size_t Beginning = 16, End = 3;
    constexpr int MostRounds = 100;
    std::vector<std::string> inputs;
    for (const server::Tool& tool : Backend::world().tools) {
        Backend backend;
        const std::array players{&backend.newPlayer({tool.id, 1}), &backend.newPlayer({tool.id, 1})};
        // A reference, not a copy: the loop below has to see the frames that arrive while it runs.
        const std::vector<std::string>& heard = players[0]->heard;
        for (Backend::Player* player : players) backend.join(*player);
        for (int round = 0; round < MostRounds && !heard.back().starts_with("ret"); ++round) {
            backend.advanceTime(std::chrono::seconds(9));
            for (Backend::Player* player : players) {
                // Both players act in every round without regard to whose turn it is. The refusals
                // this earns are taken out again below.
                backend.lobby().onMessage(*player, frames::encode(frames::Skill{ZRMSKILLSOCKET{1}}));
                // Each hole is tried in two rounds running, so that either player can get a turn
                // at it: rounds 0 and 1 stab hole 0, rounds 2 and 3 hole 1, and round 99 would
                // stab hole 49.
                backend.lobby().onMessage(*player, frames::encode(frames::Stab{round / 2}));
            }
        }
        std::vector<std::string> kept = heard;
        std::erase_if(kept, isOutOfTurn);
        std::string& input = inputs.emplace_back();
        // Of 30 frames, those at 0 to 15 and 27 to 29 are kept; of 19 or fewer, all are. End is
        // added to the index because subtracting it from an unsigned size below 3 would wrap
        // around.
        for (std::size_t index = 0; index < kept.size(); ++index)
            if (index < Beginning || index + End >= kept.size()) input += record("1", kept[index]);
    }
    return inputs;
}

void fuzz::run(std::string_view input) {
    constexpr unsigned MostSteps = 200;
    static const Stage* stage = nullptr; // one for all runs, never destroyed
    // The order matters: the stage has to exist before copies can be written to its directory, and
    // the copies have to be there before a battle scene reads an animation.
    if (!stage) {
        stage = new Stage;
        stripAnimations(*stage);
        logIn();
    }

    WaitingRoom room;
    // Set again for each run, because the room lives on this run's stack.
    ZRMBattleOnlineManager::sharedManager()->setOnlineDelegate(&room);
    for (const auto& [steps, frame] : recordsOf(input)) {
        // The remainder bounds the time a record can take: "450" gives 50 steps, and a head that
        // is no number gives none.
        stage->step(static_cast<int>(std::strtoul(steps.c_str(), nullptr, 10) % MostSteps));
        ZRMBattleOnlineManager::sharedManager()->onMessage(nullptr, frame);
    }
    // What one input leaves behind must not change how the next one behaves, or a finding could
    // not be replayed alone. So the scene is emptied, the manager dropped, and one step taken
    // without them.
    Director::shared().runningScene()->removeAllChildren();
    ZRMBattleOnlineManager::purge();
    stage->step(1);
}
