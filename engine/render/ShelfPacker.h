#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <vector>

namespace engine {

/// Hands out rectangles of a square, and takes them back. Rectangles of about one height stand side by side on a shelf.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : m_side(side) {}

    /// Nothing when there is no room left for that size.
    std::optional<PixelRect> take(PixelSize size);
    void giveBack(const PixelRect& rect);

private:
    struct Gap {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Gap> gaps; ///< From left to right, never touching.
    };

    static std::optional<PixelRect> takeFrom(Shelf& shelf, PixelSize size);
    bool isEmpty(const Shelf& shelf) const;

    int m_side;
    std::vector<Shelf> m_shelves;
};

} // namespace engine
