/*
 * Captures what the shared director shows with an off-screen renderer and reads pixels back, so
 * that tests can check colours at design points. Construction throws the renderer's message when
 * none can be made.
 */
#include "tests/support/Screen.h"

#include "engine/scene/Director.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace engine;

Screen::Screen() {
    std::string error;
    m_renderer = Renderer::create({.offscreen = true}, error);
    if (!m_renderer) throw std::runtime_error(error);
}

Image Screen::shot() {
    return m_renderer->capture(Director::shared());
}

Pixel Screen::at(Vec2 point) {
    const Viewport& viewport = Director::shared().viewport();
    const Vec2 pixel = viewport.pictureRect().origin() + point * viewport.pixelsPerPoint();
    const Image image = shot();
    // Points count upwards but image rows count downwards: in an image 400 high, pixel y 0 is row
    // 399.
    return image.at(static_cast<int>(pixel.x), image.height() - 1 - static_cast<int>(pixel.y));
}

void engine::PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}
