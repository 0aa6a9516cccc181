#pragma once

#include "engine/render/Image.h"

namespace engine {

/// A picture as the graphics card wants it: empty margins cut off, so that no time goes into filling them, colours
/// multiplied by alpha, and a border all round, so that filtering never reaches a neighbour on the page.
struct TrimmedPicture {
    static constexpr int Border = 1;

    explicit TrimmedPicture(const Image& image);

    PixelRect visible;  ///< The part of the picture that was kept. Empty when it is wholly transparent.
    Image pixels;       ///< That part with its border.
    bool opaque = true; ///< Nothing shines through anywhere.
};

} // namespace engine
