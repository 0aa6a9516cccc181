/*
 * Cuts a picture down to what shows, multiplies its colours by alpha and repeats its outermost
 * pixels as a border. A wholly transparent picture stops early, with an empty visible part and no
 * pixels.
 */
#include "engine/render/TrimmedPicture.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// Keeps one transparent pixel around what shows, into which a turned or scaled picture's edge can fade.
PixelRect visiblePart(const Image& image) {
    const auto shows = [](const Pixel& pixel) { return pixel.a != 0; };
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(&image.at(0, y), image.width());
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end()) continue;
        const auto pastLast = std::find_if(row.rbegin(), row.rend(), shows).base();
        left = std::min(left, static_cast<int>(first - row.begin()));
        right = std::max(right, static_cast<int>(pastLast - row.begin()));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right <= left) return {};
    // If columns 3 to 5 show in a picture 10 wide, left is 3 and right 6, which widen to 2 and 7:
    // a width of 5.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, image.width()) - left, std::min(bottom + 1, image.height()) - top};
}

} // namespace

TrimmedPicture::TrimmedPicture(const Image& image) : visible(visiblePart(image)) {
    if (visible.isEmpty()) return;
    pixels = Image({visible.width + 2 * Border, visible.height + 2 * Border});
    for (int y = 0; y < pixels.height(); ++y) {
        // The clamp repeats the first and last rows: a height of 4 reads rows 0, 0, 1, 2, 3, 3.
        const Pixel* from = &image.at(visible.x, visible.y + std::clamp(y - Border, 0, visible.height - 1));
        Pixel* to = &pixels.at(Border, y);
        std::copy_n(from, visible.width, to);
        for (Pixel* pixel = to; pixel != to + visible.width; ++pixel) {
            if (pixel->a == 255) continue;
            *pixel = pixel->premultiplied();
            opaque = false;
        }
        // This comes after the multiplication, so the border matches its neighbours; on the
        // repeated rows it fills the corners.
        to[-1] = to[0];
        to[visible.width] = to[visible.width - 1];
    }
}

} // namespace engine
