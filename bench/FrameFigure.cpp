// A frame of the four busiest screens, each with a finger dragging over it: the game's own work against the time that a
// frame has, and the whole frame against one hand-batched draw of its quads.

#include "bench/Figure.h"
#include "bench/HandBatchedDraw.h"
#include "bench/Player.h"
#include "engine/scene/Director.h"

#include <set>

namespace {

/// The reference shows one picture for all of the game's pages: what is in a texture does not change its cost.
constexpr PixelSize PageSize{1024, 1024};
constexpr int Finger = 0, Frames = 120;

void measureFrames(const std::string& screen, bench::Player& player, Renderer& renderer, bench::HandBatchedDraw& byHand,
                   bench::Report& report) {
    Director& director = Director::shared();
    const Vec2 middle = director.viewport().designSize().centre();
    director.touches().began(Finger, middle);

    const auto update = [&, frame = 0]() mutable {
        director.touches().moved(Finger, middle + Vec2{30, 60} * (1 - std::cos(++frame / 10.f)));
        player.game().step();
    };
    const auto draw = [&] {
        renderer.invalidate();
        player.draw();
    };
    // Nothing has changed since the draw, so this is the scene walk and no more.
    const auto walk = [&] { renderer.drawFrame(director); };
    const auto drawByHand = [&] {
        byHand.draw(renderer.lastFrame().quads());
        renderer.window().makeCurrent();
    };
    const auto times = bench::race({update, draw, walk, drawByHand}, Frames);
    director.touches().cancelAll();

    report.atMost({screen + ", update and walk", times[0] + times[2]}, 0.1, {"a frame", bench::FrameMilliseconds});
    report.atMost({screen + ", whole frame", times[0] + times[1]}, 1.5,
                  {"its " + std::to_string(renderer.lastFrame().quads().size()) + " quads by hand", times[3]});
}

const bench::Figure figure("frame", [](bench::Report& report) {
    const auto renderer = bench::Player::openWindow();
    std::string error;
    const auto byHand = bench::HandBatchedDraw::create(renderer->window().pixelSize(),
                                                       engine::Image(PageSize, {90, 60, 30, 200}), error);
    if (!byHand) return report.fail(error);
    renderer->window().makeCurrent();

    const TemporaryDirectory folder;
    bench::Player player(*renderer, folder);
    player.start();
    player.takeTour({.arrives = [&](const std::string& screen) {
        static const std::set<std::string> busiest{"map", "tool box", "battle", "gacha"};
        if (busiest.contains(screen)) measureFrames(screen, player, *renderer, *byHand, report);
    }});
});

} // namespace
