// The process's resident memory, server included: at its peak on a tour of the game, and after a long evening of
// battles.

#include "bench/Figure.h"
#include "bench/Player.h"
#include "engine/animation/AnimationCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <malloc.h>

#include <fstream>

namespace {

constexpr double AllowedMegabytes = 150;
constexpr int WarmUpBattles = 20, Battles = 200;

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
    report.atMost({fmt::format("above an empty window's {:.0f} MB", emptyWindow), peakMegabytes() - emptyWindow, "MB"},
                  1, {"allowed", AllowedMegabytes, "MB"});
});

struct Holdings {
    double objects = HUGE_VAL;
    double megabytes = HUGE_VAL;
};

/// Taken with the same tools, on a screen that shows no progress, and without the caches, which fill up with whatever
/// the battles happen to show.
Holdings takeStock(bench::Player& player) {
    player.discardFoundTools();
    player.openTab(ZRMMenuTypeOther);
    player.draw();
    engine::AnimationCache::shared().unloadAll();
    engine::TextureCache::shared().removeUnused();
    for (const char* weight : {"Medium", "Bold"}) engine::Font::named(weight).forgetGlyphs();
    const Holdings holdings{static_cast<double>(Object::liveCount()), heldMegabytes()};
    player.openTab(ZRMMenuTypeMap);
    return holdings;
}

/// The game keeps the last battle's holes and rewards, whose number varies, so this gives the least of the last few.
Holdings playBattles(int count, bench::Player& player) {
    constexpr int LoseEvery = 5, Samples = 10;
    Holdings least;
    for (int left = count; left > 0; --left) {
        player.playBattle(left % LoseEvery != 0);
        if (left > Samples) continue;
        const Holdings now = takeStock(player);
        least = {std::min(least.objects, now.objects), std::min(least.megabytes, now.megabytes)};
    }
    return least;
}

const bench::Figure battles("battles", [](bench::Report& report) {
    const auto renderer = bench::Player::openWindow();
    const TemporaryDirectory folder;
    bench::Player player(*renderer, folder);
    drawEvery(120, player);
    player.start();

    const Holdings first = playBattles(WarmUpBattles, player), last = playBattles(Battles, player);
    const std::string before = fmt::format("after {} battles", WarmUpBattles);
    const std::string after = fmt::format("after {} more", Battles);
    report.atMost({after, last.objects, "objects"}, 1, {before, first.objects, "objects"});
    report.atMost({after, last.megabytes, "MB"}, 1.02, {before, first.megabytes, "MB"});
});

} // namespace
