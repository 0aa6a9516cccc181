/*
 * Builds the overlay from a touch sink, a strip and a flip book, and fades its children in or out
 * together. Hiding ends in a delayed removal, which the exit flag cancels if the layer has already
 * left the stage.
 */
#include "api/ZRMAPILayer.h"

#include "app/ZRMAnimUtils.h"
#include "app/ZRMFrameSprite.h"
#include "app/ui/Widgets.h"

#include <fmt/format.h>

namespace {

enum Tag { Sink = 1, Strip, FlipBook };

constexpr float StripHeight = 70;
constexpr float FadeSeconds = 0.1f;
constexpr int FrameCount = 12;
constexpr float FrameSeconds = 0.1f;

std::vector<std::string> frameFiles() {
    std::vector<std::string> files;
    // Counts from 1 and pads to two digits, so the names end in "_01.png" to "_12.png".
    for (int frame = 1; frame <= FrameCount; ++frame)
        files.push_back(fmt::format("zrm_r_api_loading_{:02}.png", frame));
    return files;
}

} // namespace

bool ZRMAPILayer::init() {
    setSize(windowSize());
    addTo(this, touchSink(), Sink);
    addTo(this, fileSprite("zrm_r_overlay.png"), Strip, {width() / 2, StripHeight}, Anchor::Top);
    // If no sprite comes of the frames, the overlay does without the animation.
    if (auto* flipBook = ZRMFrameSprite::create(frameFiles())) {
        addTo(this, flipBook, FlipBook, {width() - 5, 10}, Anchor::BottomRight)->startAnimation(FrameSeconds);
    }
    return true;
}

void ZRMAPILayer::showWithAnim() {
    ZRMAnimUtils::fadeChildren(this, FadeSeconds, true);
}

void ZRMAPILayer::hideWithAnim() {
    ZRMAnimUtils::fadeChildren(this, FadeSeconds, false);
    // The delay equals the fade time, so that removal does not cut the fade short.
    run(act::sequence({act::delay(FadeSeconds), act::call([this] { removeFromParentWithCheck(); })}));
}

void ZRMAPILayer::removeFromParentWithCheck() {
    if (!m_hasExited) removeFromParent();
}

void ZRMAPILayer::onExit() {
    TVLView::onExit();
    m_hasExited = true;
}
