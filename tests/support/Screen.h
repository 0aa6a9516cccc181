#pragma once

#include "engine/render/Renderer.h"

#include <ostream>

/// A renderer off screen, for tests that check pixels or need a `RenderTexture`. Make it a member of the fixture.
class Screen {
public:
    Screen();

    engine::Renderer& renderer() { return *m_renderer; }

    /// What the director shows now.
    engine::Image shot();
    /// The pixel that shows a design point now.
    engine::Pixel at(engine::Vec2 point);

private:
    std::unique_ptr<engine::Renderer> m_renderer;
};

namespace engine {
void PrintTo(const Pixel& pixel, std::ostream* out);
}
