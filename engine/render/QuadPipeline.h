#pragma once

#include "engine/render/DrawList.h"

#include <string>

namespace engine {

struct TexturePage;

/// The OpenGL side of drawing: the shader programs and their buffers, which go with the context.
class QuadPipeline {
public:
    /// Null when the shaders do not compile; `error` then holds the driver's complaint.
    static std::unique_ptr<QuadPipeline> create(std::string& error);

    void drawToWindow(const DrawList& list, PixelSize size);

    /// `background` is multiplied by its alpha, as are the pixels that `read` returns.
    void drawToPage(const DrawList& list, const TexturePage& page, Pixel background);
    Image read(const TexturePage& page);

private:
    QuadPipeline(unsigned plain, unsigned tinting);

    void draw(const DrawList& list, PixelSize size, Pixel background, bool rowsFromBottom);
    void attach(unsigned pageName);

    unsigned m_plain;
    unsigned m_tinting;
    unsigned m_framebuffer = 0;
};

} // namespace engine
