// The longest frame on the way to each screen: the one that builds it, decodes its pictures and first draws them. It is
// the main thread's processor time, with the driver's own looking about included.

#include "bench/Figure.h"
#include "bench/Player.h"

namespace {

using Times = std::map<std::string, double>;

/// Plays one launch and its tour, with the game's caches empty, and gives the longest frame on the way to each screen.
Times launchAndTour(Renderer& renderer) {
    Times longestTo;
    std::optional<double> frameStart;
    double longest = 0;
    const TemporaryDirectory folder;
    bench::Player player(renderer, folder);
    player.onEveryStep([&] {
        player.draw();
        const double now = bench::processorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        longest = std::max(longest, now - frameStart.value_or(now));
        frameStart = now;
    });
    const auto note = [&](const std::string& screen) {
        player.wait(0.5f);
        longestTo[screen] = longest;
    };
    player.start();
    note("title and hub");
    player.takeTour({.setsOut = [&](const std::string&) { longest = 0; }, .arrives = note});
    return longestTo;
}

void reportTimes(bench::Report& report, const Times& times, const std::string& prefix = {}) {
    for (const auto& [screen, time] : times) {
        report.atMost({prefix + screen, time}, 3, {"a frame", bench::FrameMilliseconds});
    }
}

/// Each launch begins with the game's caches empty, and the quickest counts.
const bench::Figure figure("building", [](bench::Report& report) {
    constexpr int Launches = 3;
    const auto renderer = bench::Player::openWindow();
    Times best;
    for (int launch = 0; launch < Launches; ++launch) {
        for (const auto& [screen, time] : launchAndTour(*renderer)) {
            const auto [entry, isNew] = best.emplace(screen, time);
            entry->second = std::min(entry->second, time);
        }
    }
    reportTimes(report, best);
});

/// What a player meets: the first launch of a process that has read, decoded, rasterised and compiled nothing yet, on a
/// graphics driver that keeps no compiled programs from earlier runs either.
const bench::Figure firstFigure("first-building", [](bench::Report& report) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    const auto renderer = bench::Player::openWindow();
    reportTimes(report, launchAndTour(*renderer), "first ");
});

} // namespace
