// The process's resident memory, server included: at its peak on a tour of the game, and after a long evening of
// battles.

#include "bench/Figure.h"
#include "bench/Player.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>
#include <malloc.h>

#include <fstream>

namespace {

constexpr double AllowedMegabytes = 150;
constexpr int WarmUpBattles = 10, Battles = 200, LoseEvery = 5;

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The system does not tell how much memory is in use");
}

double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

/// Without what the allocator merely keeps for later.
double heldMegabytes() {
    malloc_trim(0);
    return statusMegabytes("VmRSS:");
}

/// A picture takes its memory when it is first drawn, which need not be at once.
void drawEvery(int steps, bench::Player& player) {
    player.onEveryStep([steps, &player] {
        if (Director::shared().frameCount() % steps == 0) player.draw();
    });
}

const bench::Figure peak("peak-memory", [](bench::Report& report) {
    const auto renderer = bench::Player::openWindow();
    renderer->drawFrame(Director::shared());
    renderer->window().present();
    const double emptyWindow = peakMegabytes();

    const TemporaryDirectory folder;
    bench::Player player(*renderer, folder);
    drawEvery(3, player);
    player.start();
    player.takeTour({});
    report.atMost({fmt::format("above an empty window's {:.0f} MB", emptyWindow), peakMegabytes() - emptyWindow, "MB"}, 1,
                  {"allowed", AllowedMegabytes, "MB"});
});

const bench::Figure battles("battles", [](bench::Report& report) {
    const auto renderer = bench::Player::openWindow();
    const TemporaryDirectory folder;
    bench::Player player(*renderer, folder);
    drawEvery(120, player);
    player.start();

    // Counted with the same tools, on a screen that shows no progress, and with no picture cached that is not on show.
    const auto play = [&](int count) {
        for (int battle = 0; battle < count; ++battle) player.playBattle(battle % LoseEvery != 1);
        player.discardFoundTools();
        player.openTab(ZRMMenuTypeOther);
        player.draw();
        engine::TextureCache::shared().removeUnused();
        const std::pair counts{static_cast<double>(Object::liveCount()), heldMegabytes()};
        player.openTab(ZRMMenuTypeMap);
        return counts;
    };
    if (getenv("DBG")) for (int i = 0; i < 20; ++i) { auto [o, m] = play(5); fmt::print(stderr, "{} {}\n", o, m); }
    const auto [firstObjects, firstMemory] = play(WarmUpBattles);
    const auto [objects, memory] = play(Battles);
    const std::string after = fmt::format("after {} more", Battles);
    report.atMost({after, objects, "objects"}, 1, {"at first", firstObjects, "objects"});
    report.atMost({after, memory, "MB"}, 1.02, {"at first", firstMemory, "MB"});
});

} // namespace
