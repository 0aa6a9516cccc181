#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/GlWindow.h"

namespace bench {

/// The reference for drawing: quads from one atlas in a single blended OpenGL call, in an off-screen window of its own.
/// It uses none of the engine's drawing code.
class HandBatchedDraw {
public:
    /// Null when there is no OpenGL; `error` then says why.
    static std::unique_ptr<HandBatchedDraw> create(engine::PixelSize window, const engine::Image& atlas,
                                                   std::string& error);

    /// Draws a frame and waits until it is finished. This window's context stays current.
    void draw(const std::vector<engine::Quad>& quads);

private:
    std::unique_ptr<engine::GlWindow> m_window;
    std::vector<std::uint16_t> m_indices;
};

} // namespace bench
