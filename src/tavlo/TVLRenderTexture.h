#pragma once

#include "engine/render/RenderTexture.h"
#include "tavlo/Prelude.h"

namespace Tavlo {

/// The engine's render texture, with a background colour given in fractions. `begin()` starts on transparent black.
class TVLRenderTexture : public RenderTexture {
public:
    /// The size is in points. Null when there is no renderer, or it cannot make such a texture.
    static TVLRenderTexture* renderTextureWithWidthAndHeight(int width, int height,
                                                             PixelFormat format = PixelFormat::Rgba8888);

    /// Each component runs from 0 to 1. The whole window's drawing maps onto the texture until `end`.
    Renderer& beginWithBackColor(float red, float green, float blue, float alpha);
};

} // namespace Tavlo
