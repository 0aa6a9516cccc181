/*
 * Plays the real game through its own screens, so that figures can measure them. start must come
 * first: it stocks the server's account and creates the ticker, which then calls the function set
 * for every step. takeTour and playBattle drive the game from there, and discardFoundTools takes
 * away tools beyond the stock. draw stands apart and shows the director's scene whenever a figure
 * asks.
 */
#include "bench/Player.h"

#include "data/ZRMToolManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "server/accounts/Account.h"
#include "tests/support/ResultSteps.h"
#include "tools/gacha/ZRMGachaLayer.h"

#include <GLES2/gl2.h>

#include <span>

namespace bench {
namespace {

constexpr int Tools = 60, ToolKinds = 18, RoomForTools = 500, Knives = 100, Stamina = 30, BestRarity = 3;

// Refers to the function rather than copying it, so each tick runs whatever it holds by then, and
// it must outlive the ticker.
class Ticker : public Object {
public:
    explicit Ticker(const std::function<void()>& work) : m_work(work) {
        engine::Scheduler::schedule(this, &Ticker::tick);
    }

private:
    void tick() { m_work(); }

    const std::function<void()>& m_work;
};

// False also while there is no show, so it can be polled before the show opens.
bool gachaShowIsAt(std::string_view section) {
    const auto* show = Journey::find<ZRMGachaAnimLayer>();
    return show && show->child<AnimationNode>(ZRMGachaAnimLayer::Animation)->section() == section;
}

} // namespace

std::unique_ptr<engine::Renderer> Player::openWindow() {
    std::string error;
    auto renderer = engine::Renderer::create({.offscreen = true}, error);
    if (!renderer) throw std::runtime_error(error);
    return renderer;
}

Player::Player(engine::Renderer& renderer, const TemporaryDirectory& folder)
    : BattleJourney({.language = "en", .dataDirectory = folder.path()}, 1), m_renderer(renderer) {
    engine::AudioEngine::shared().setSilent(false);
}

void Player::start() {
    startAtHub([this] {
        server().setToolMax(RoomForTools);
        server().setKnives(Knives);
        server().setStamina(Stamina);
        // Tops up what the player already has to 60. Kinds run from 1 to 18 and around again: tool
        // 17 is of kind 18 and tool 18 of kind 1.
        for (int tool = std::ssize(server().player().tools); tool < Tools; ++tool) {
            server().grantTool({tool % ToolKinds + 1, 1});
        }
        m_ticker = make<Ticker>(m_onEveryStep);
    });
}

void Player::takeTour(const Tour& tour) {
    const auto visit = [&](const std::string& screen, const std::function<void()>& go) {
        tour.setsOut(screen);
        go();
        tour.arrives(screen);
    };
    visit("ready screen", [&] { openTab(ZRMMenuTypeReady); });
    visit("tool box", [&] { openTab(ZRMMenuTypeTools); });
    visit("treasures", [&] { openTab(ZRMMenuTypeTreasure); });
    visit("other menu", [&] { openTab(ZRMMenuTypeOther); });
    visit("gacha offer", [&] { openTab(ZRMMenuTypeGacha); });
    visit("gacha", [&] {
        server().forceGachaRarity(BestRarity);
        tap("zrm_r_gacha_btn_stab");
        until([] { return gachaShowIsAt("loop"); }, "the gacha's barrel");
        drag({190, 60}, {180, 290});
        until([] { return gachaShowIsAt("hyper_loop"); }, "the gacha's finale");
    });
    visit("gacha result", [&] {
        tap(windowSize().centre());
        until("ZRMGachaResultLayer");
    });
    // Outside any visit, so this closing belongs to no screen.
    tap("zrm_r_common_btn_close.png");
    until("ZRMGachaPrepareLayer");

    visit("map", [&] {
        openTab(ZRMMenuTypeMap);
        showOverview();
    });
    visit("battle", [&] { startBattle(KrakenStage); });
    visit("battle result", [&] {
        awaitTurn();
        winBattle();
        leaveBattle();
        closeResultDialogs(*this);
    });
}

void Player::playBattle(bool win) {
    startBattle(FirstStage);
    server().setStamina(Stamina);
    server().setKnives(Knives);
    if (win) {
        winBattle();
    } else {
        loseBattle();
        if (sees("ZRMBattleOverContinueLayer")) tap("zrm_r_battle_continue_btn_no");
    }
    leaveBattle();
    closeResultDialogs(*this);
    untilHub();
    showOverview();
    server().forgetCalls();
}

void Player::discardFoundTools() {
    ZRMToolManager* box = ZRMToolManager::sharedManager();
    const std::vector<server::OwnedTool> owned = server().player().tools;
    // The first 60 are the stock from start, so the list must hold at least that many. owned is a
    // copy, as the account loses tools in this loop.
    for (const server::OwnedTool& found : std::span(owned).subspan(Tools)) {
        server().edit(server::TestAccess::FirstPlayer, [&](server::Account& account) { account.removeTool(found.id); });
        // The game's box has to lose the tool as well as the server's account, or the two would
        // differ. A null tool marks the end of the box.
        for (int index = 0; ZRMToolData* tool = box->getSelfToolDataAtIndex(index); ++index) {
            if (tool->id == found.id) box->removeToolData(tool);
        }
    }
}

void Player::draw() {
    // Presents only when drawFrame returns true, but waits for OpenGL either way.
    if (m_renderer.drawFrame(Director::shared())) m_renderer.window().present();
    glFinish();
}

} // namespace bench
