/*
 * Lets drawing tests compare what they see with what they expect. Images are painted here, become
 * sprites or saved files, and are put on the stage with show(); pixels read back from the screen
 * are then judged by isAbout() or inkedPart().
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screen.h"

inline constexpr engine::Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Red{255, 0, 0, 255},
    Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Clear{};

/// Drivers round blended colours a little differently.
inline testing::AssertionResult isAbout(engine::Pixel actual, engine::Pixel expected) {
    // Channels are promoted to int, so the difference may be negative. Up to 3 is tolerated: 125
    // passes for 128, 124 does not.
    const auto differs = [&](auto channel) { return std::abs(actual.*channel - expected.*channel) > 3; };
    using engine::Pixel;
    if (std::ranges::none_of(std::array{&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}, differs)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

// The rectangle must lie inside the image, as nothing is clipped here.
inline void paint(engine::Image& image, engine::PixelRect rect, engine::Pixel colour) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) std::fill_n(&image.at(rect.x, y), rect.width, colour);
}

/// The smallest rectangle around everything that is not black.
inline engine::PixelRect inkedPart(const engine::Image& image) {
    // Left and top start at the far edges, so the first inked pixel always replaces them; right
    // stays 0 if there is none, and the result is empty.
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const engine::Pixel* row = &image.at(0, y);
        for (int x = 0, width = image.width(); x < width; ++x) {
            // Alpha is ignored: only colour counts as ink.
            if (row[x].r + row[x].g + row[x].b == 0) continue;
            left = std::min(left, x);
            // Right and bottom lie one past the ink. A single dot at (3, 5) gives {3, 5, 1, 1}.
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? engine::PixelRect{left, top, right - left, bottom - top} : engine::PixelRect{};
}

/// The engine's fixture with a screen to look at.
class DrawingTest : public EngineTest {
protected:
    /// Puts the node on the stage with its lower-left corner at a point.
    template <class T>
    static T* show(T* node, engine::Vec2 corner = {}) {
        node->setIgnoresAnchorForPosition(true);
        node->setPosition(corner);
        scene()->addChild(node);
        return node;
    }

    // Takes the image by value and moves it on, so a temporary is not copied.
    static engine::Sprite* sprite(engine::Image image) {
        return engine::Sprite::createWithTexture(engine::Texture::createFromImage(std::move(image)));
    }

    std::string saved(const std::string& name, const engine::Image& image) const {
        EXPECT_TRUE(image.savePng(writable().path() + name));
        return writable().path() + name;
    }

    Screen screen;
};
