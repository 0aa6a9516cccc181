// What the whole process takes of a core, music and server included, while the window's own loop shows a screen on
// which nothing moves.

#include "bench/Figure.h"
#include "bench/Player.h"
#include "desktop/GameWindow.h"

#include <SDL.h>

#include <thread>

namespace {

constexpr std::chrono::seconds Stay(3);

// A second thread posts SDL_QUIT after the stay, which ends the loop in `run`. The window loop is
// built anew for each screen, since one that has been closed would not loop again.
void runWindow(desktop::Game& game, Renderer& renderer) {
    const std::jthread closer([] {
        std::this_thread::sleep_for(Stay);
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    desktop::GameWindow(game, renderer).run();
}

const bench::Figure figure("still", [](bench::Report& report) {
    const auto renderer = bench::Player::openWindow();
    const TemporaryDirectory folder;
    bench::Player player(*renderer, folder);
    player.start();

    for (const auto& [screen, tab] : {std::pair{"tool box", ZRMMenuTypeTools},
                                      {"other menu", ZRMMenuTypeOther},
                                      {"gacha offer", ZRMMenuTypeGacha}}) {
        player.openTab(tab);
        // The wait and the first draw come before the clocks are read, so that opening the tab is
        // not counted.
        player.wait(2);
        player.draw();
        const double before = bench::processorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double passed = bench::milliseconds([&] { runWindow(player.game(), *renderer); });
        const double used = bench::processorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - before;
        // Three seconds on show allow about 150 ms of processor time, summed over all threads of
        // the process.
        report.atMost({std::string(screen) + ", processor time", used}, 0.05, {"time on show", passed});
    }
});

} // namespace
