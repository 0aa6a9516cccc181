// A second start, in real time and drawn, from the launch until the hub takes touches. It cannot be faster than its
// fixed waits, the splash's second and the fade's half, plus one frame for each call, since the game takes one answer a
// frame.

#include "bench/Figure.h"
#include "desktop/FramePacer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "server/TestAccess.h"
#include "tests/driver/Driver.h"

#include <cmath>
#include <thread>

namespace {

using namespace engine;

constexpr double FixedWaitMilliseconds = 1500;
constexpr std::chrono::nanoseconds Frame(1'000'000'000 / 60);
constexpr std::chrono::seconds Patience(20);
constexpr int Starts = 3;

void playFirstStart(Driver& driver) {
    driver.launch();
    driver.tap("EditBox");
    driver.type("Anne");
    driver.tap("zrm_r_tool_btn_ok");
    driver.until("ZRMMenuScene");
    driver.quit();
}

/// The window's own loop: unlike the driver's step, it does not wait for the network.
bool runToHub(desktop::Game& game, Renderer& renderer) {
    using Clock = desktop::FramePacer::Clock;
    const Clock::time_point start = Clock::now();
    desktop::FramePacer pacer(Frame, start);
    Director& director = Director::shared();
    while (director.isChangingScene() || !Driver::sees("ZRMMenuScene")) {
        if (Clock::now() > start + Patience) return false;
        std::this_thread::sleep_until(pacer.nextStep());
        for (int steps = pacer.takeSteps(Clock::now()); steps > 0; --steps) game.step();
        if (renderer.drawFrame(director)) renderer.window().present();
    }
    return true;
}

const bench::Figure figure("second-start", [](bench::Report& report) {
    const TemporaryDirectory data;
    Driver driver({.language = "en", .dataDirectory = data.path()});
    playFirstStart(driver);

    std::string error;
    const auto renderer = Renderer::create({.size = driver.options().size, .offscreen = true}, error);
    if (!renderer) return report.fail(error);

    // The quickest start was disturbed the least.
    server::TestAccess server(*driver.ownServer());
    double time = HUGE_VAL;
    for (int start = 0; start < Starts; ++start) {
        server.forgetCalls();
        bool arrived = false;
        time = std::min(time, bench::milliseconds([&] {
                            driver.launch();
                            arrived = runToHub(driver.game(), *renderer);
                        }));
        driver.quit();
        if (!arrived) return report.fail("the second start did not reach the hub");
    }

    const int calls = server.callCount("*");
    const double floor = FixedWaitMilliseconds + std::chrono::duration<double, std::milli>(calls * Frame).count();
    report.atMost({"second start", time}, 1.25,
                  {"its waits and a frame for each of " + std::to_string(calls) + " calls", floor});
});

} // namespace
