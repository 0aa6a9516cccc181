// The longest frame on the way to each screen: the one that builds it, decodes its pictures and first draws them. It is
// the main thread's processor time, with the driver's own looking about included.

#include "bench/Figure.h"
#include "bench/Player.h"

namespace {

/// Each begins with the game's caches empty, and the quickest counts. The first is slower by what the system takes
/// to hand a young process its memory.
constexpr int Launches = 3;

const bench::Figure figure("building", [](bench::Report& report) {
    const auto renderer = bench::Player::openWindow();
    std::map<std::string, double> best;

    for (int launch = 0; launch < Launches; ++launch) {
        std::optional<double> frameStart;
        double longest = 0;
        const TemporaryDirectory folder;
        bench::Player player(*renderer, folder);
        player.onEveryStep([&] {
            player.draw();
            const double now = bench::processorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
            longest = std::max(longest, now - frameStart.value_or(now));
            frameStart = now;
        });
        const auto note = [&](const std::string& screen) {
            player.wait(0.5f);
            double& time = best.emplace(screen, longest).first->second;
            time = std::min(time, longest);
        };
        player.start();
        note("title and hub");
        player.takeTour({.setsOut = [&](const std::string&) { longest = 0; }, .arrives = note});
    }
    for (const auto& [screen, time] : best) report.atMost({screen, time}, 3, {"a frame", bench::FrameMilliseconds});
});

} // namespace
