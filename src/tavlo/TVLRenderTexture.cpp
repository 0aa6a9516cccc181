/*
 * Converts whole sizes and fractional colours to the float size and byte colour the engine takes.
 */
#include "tavlo/TVLRenderTexture.h"

namespace Tavlo {

TVLRenderTexture* TVLRenderTexture::renderTextureWithWidthAndHeight(int width, int height, PixelFormat format) {
    return make<TVLRenderTexture>(Size{static_cast<float>(width), static_cast<float>(height)}, format);
}

Renderer& TVLRenderTexture::beginWithBackColor(float red, float green, float blue, float alpha) {
    // Clamped first, so that the result fits a byte; 0.5 gives 127.5, which rounds to 128.
    const auto byte = [](float part) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.f, 1.f) * 255));
    };
    return begin({byte(red), byte(green), byte(blue), byte(alpha)});
}

} // namespace Tavlo
