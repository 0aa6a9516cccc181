#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// One of the three columns or rows: its pixels in the picture and its place in the node.
struct Slice {
    int firstPixel, pixelCount;
    float start, length;
};

/// In a node too small for both caps, they shrink.
std::array<Slice, 3> slices(int pixels, float naturalLength, float length) {
    const int capPixels = pixels / 3;
    const float cap = std::min(naturalLength * capPixels / pixels, length / 2);
    return {{{0, capPixels, 0, cap},
             {capPixels, pixels - 2 * capPixels, cap, length - 2 * cap},
             {pixels - capPixels, capPixels, length - cap, cap}}};
}

} // namespace

NineSlice* NineSlice::create(const std::string& file) {
    return make<NineSlice>(TextureCache::shared().load(file));
}

bool NineSlice::init(Texture* texture) {
    if (!texture) return false;
    m_texture = texture;
    setSize(texture->size());
    setAnchor({0.5f, 0.5f});
    return true;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    const PixelSize pixels = m_texture->pixelSize();
    const Size natural = m_texture->size();
    for (const Slice& row : slices(pixels.height, natural.height, height())) {
        for (const Slice& column : slices(pixels.width, natural.width, width())) {
            renderer.drawTexturePart(*m_texture, {column.firstPixel, row.firstPixel, column.pixelCount, row.pixelCount},
                                     {column.start, height() - row.start - row.length, column.length, row.length},
                                     toWorld, {color(), opacity()});
        }
    }
}

} // namespace engine
