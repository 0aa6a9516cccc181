/*
 * Runs the real game against a server and plays it by touch, one frame at a time. Every wait, tap
 * and drag comes down to `step`, which lets the network settle, moves the server's clock and then
 * the game, so that real time has no say in the outcome. Problems the game reports are gathered in
 * a string and thrown from `step` or `shot`. `launch` has to come before any command that plays.
 */
#include "tests/driver/Driver.h"

#include "api/ZRMAPI.h"
#include "app/Layout.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/MainThread.h"
#include "engine/net/WebSocket.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/widget/TextInput.h"

#include <fmt/format.h>

namespace {

/// Noon on 15 January 2026, UTC. The game seeds its dice from the clock, so a run starts `seed` seconds later.
constexpr std::time_t StartOfTime = 1768478400;
constexpr int Finger = 0;

TouchDispatcher& touches() {
    return Director::shared().touches();
}

bool isLoading() {
    // The overlay can still be up when no call is pending, so either one counts as loading.
    const Node* overlay = Director::shared().runningScene()->childByTag(layout::LoadingOverlayTag);
    return ZRMAPI::sharedInstance()->getLoadingCount() > 0 || overlay;
}

} // namespace

DriveError::DriveError(const std::string& reason) : std::runtime_error(reason + "\n" + describeTree()) {}

Driver::Driver(desktop::Options options, unsigned seed) : m_options(std::move(options)) {
    // Has to be read before the next line fills in a temporary path, since the server's storage
    // depends on it as well.
    const bool keepsData = !m_options.dataDirectory.empty();
    if (!keepsData) m_options.dataDirectory = m_temporary.emplace().path();
    std::string error;
    m_data = desktop::DataDirectory::open(m_options.dataDirectory, error);
    if (!m_data) throw std::runtime_error(error);

    // The server and the game's clock both start from this moment; seed 1 gives 1768478401.
    const std::time_t start = StartOfTime + seed;
    if (m_options.serverUrl.empty()) {
        auto own = server::Server::start({.dataDirectory = keepsData ? m_data->serverPath() : "",
                                          .packageDirectory = desktop::Game::packagePath(),
                                          .seed = seed,
                                          .time = std::chrono::system_clock::from_time_t(start)});
        if (!own.server) throw std::runtime_error(own.error);
        m_server = std::move(own.server);
        m_options.serverUrl = m_server->url();
    }

    Clock::set(static_cast<double>(start));
    AudioEngine::shared().setSilent(true);
    // The handler only collects. Throwing here would unwind through whatever game code reported
    // the problem.
    setProblemHandler([this](const std::string& message) { m_problems += message + '\n'; });
}

Driver::~Driver() {
    // The game goes first, while the handler and the clock it runs on are still in place. The
    // handler holds `this` and must not outlive the driver.
    quit();
    setProblemHandler({});
    Clock::set(std::nullopt);
}

void Driver::launch() {
    quit();
    m_game = std::make_unique<desktop::Game>(m_options, false);
}

void Driver::quit() {
    // Work still under way is finished while the game it belongs to exists.
    MainThread::waitForWork();
    m_game.reset();
}

void Driver::step(int count) {
    const std::chrono::duration<float> frame(Director::shared().frameInterval());
    for (int done = 0; done < count; ++done) {
        // Ends quietly; `until` is the one to report that the game is gone.
        if (m_game->hasEnded()) return;
        // What the game has sent must reach the server before its clock moves, and what that sets off must come back.
        MainThread::waitForWork();
        WebSocket::settleAll();
        // Rounded up to whole microseconds, so the server's clock never falls behind the game's: a
        // frame of 1/60 s counts as 16667.
        if (m_server) m_server->setTime(m_server->now() + std::chrono::ceil<std::chrono::microseconds>(frame));
        WebSocket::settleAll();
        m_game->step();
        // The text is emptied as it is thrown, or the next step would fail for the same problem
        // again.
        if (!m_problems.empty()) throw DriveError(std::exchange(m_problems, {}));
    }
}

void Driver::wait(float seconds) {
    step(static_cast<int>(std::lround(seconds / Director::shared().frameInterval())));
}

void Driver::until(const std::function<bool()>& condition, const std::string& what, float seconds) {
    // Looking costs more than a step, so the longer nothing has come, the less often the driver looks.
    constexpr int MostStepsBetweenLooks = 4;
    const long limit = std::lround(seconds / Director::shared().frameInterval());
    for (int waited = 0; !condition();) {
        if (m_game->hasEnded()) throw DriveError("The game ended while waiting for " + what);
        if (waited >= limit) throw DriveError(fmt::format("Waited {} s in vain for {}", seconds, what));
        // One step between looks for the first 30 steps waited, two up to 60, three up to 90, then
        // four. The last stride may pass the limit by a few steps.
        const int steps = std::min(1 + waited / 30, MostStepsBetweenLooks);
        step(steps);
        waited += steps;
    }
}

void Driver::until(const std::string& name) {
    until([&] { return !Director::shared().isChangingScene() && sees(name); }, '"' + name + '"');
}

void Driver::untilGone(const std::string& name) {
    until([&] { return !sees(name); }, '"' + name + "\" to go");
}

void Driver::tap(const std::string& name) {
    constexpr int LooksAtRest = 3;
    constexpr int LooksAtMotion = 90; // what moves for this long is a button that bobs
    Rect place;
    int atRest = 0;
    int inSight = 0;
    until(
        [&] {
            const std::vector<Sighting> seen = lookFor(name);
            if (seen.empty() || !touches().isEnabled() || isLoading()) return false;
            // Compares the place with that of the look before. Any movement starts the count
            // again, while `inSight` keeps growing, so a button that never rests is tapped where
            // it was last seen.
            atRest = std::exchange(place, seen.back().shown) == seen.back().shown ? atRest + 1 : 0;
            return atRest >= LooksAtRest || ++inSight >= LooksAtMotion;
        },
        "a chance to tap \"" + name + '"');
    tap(place.centre());
}

void Driver::tap(const Node* node) {
    if (!node) throw DriveError("There is no such node to tap");
    tap(node->worldFrame().centre());
}

void Driver::tap(Vec2 point) {
    touches().began(Finger, point);
    step();
    touches().ended(Finger, point);
    step(2); // a button's work is done one step after its touch
}

void Driver::drag(Vec2 from, Vec2 to) {
    constexpr int Moves = 12;
    constexpr int Rest = 12;
    touches().began(Finger, from);
    for (int move = 1; move <= Moves; ++move) {
        // A frame passes before each move, so the game sees them one by one; the sixth is half way
        // and the twelfth lies exactly on `to`.
        step();
        touches().moved(Finger, from + (to - from) * static_cast<float>(move) / Moves);
    }
    step(Rest);
    touches().ended(Finger, to);
    step();
}

void Driver::type(const std::string& text) {
    TextInput* input = TextInput::focused();
    if (!input) throw DriveError("Nothing takes text now: tap an edit box first");
    input->insertText(text);
    input->endEditing();
    step(2);
}

void Driver::back() {
    m_game->activity().pressBack();
    step(2);
}

void Driver::shot(const std::string& path) {
    std::string error;
    // Made for the first picture and kept, so a size changed in the options later has no effect on
    // it.
    if (!m_renderer) m_renderer = Renderer::create({.size = m_options.size, .offscreen = true}, error);
    if (!m_renderer) throw DriveError(error);
    if (!m_renderer->capture(Director::shared()).savePng(path)) throw DriveError("Cannot write " + path);
    // Drawing can report problems too, and no step follows that would throw them. The picture is
    // already written by then.
    if (!m_problems.empty()) throw DriveError(std::exchange(m_problems, {}));
}
