#pragma once

#include "engine/render/Image.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

struct TextureRegion;

/// A corner of a quad, placed in pixels from the top-left corner of what is drawn into.
struct Vertex {
    float x, y;
    float u, v;
    Pixel colour; ///< Multiplied by its alpha.

    bool operator==(const Vertex&) const = default;
};

/// Top-left, top-right, bottom-left and bottom-right corner of the picture.
using Quad = std::array<Vertex, 4>;

/// The quads of one frame in drawing order. Neighbours that need the same OpenGL state form a batch.
class DrawList {
public:
    struct Batch {
        unsigned page;
        PixelRect scissor;
        bool blended;
        bool filtered; ///< False, which is faster, while all its quads show their pictures pixel for pixel.
        bool tinted;   ///< False, which is faster too, while they all keep their pictures' own colours.
        std::size_t quadCount;

        bool operator==(const Batch&) const = default;
    };

    void add(const Quad& quad, const std::shared_ptr<TextureRegion>& region, const PixelRect& scissor, bool blended,
             bool filtered);
    void clear();

    const std::vector<Quad>& quads() const { return m_quads; }
    const std::vector<Batch>& batches() const { return m_batches; }

    /// Equal lists give equal pixels, unless one of their regions has been drawn into in between.
    bool operator==(const DrawList&) const = default;

private:
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
    std::vector<std::shared_ptr<TextureRegion>> m_regions; ///< Held, so that no other picture moves into their room.
};

} // namespace engine
