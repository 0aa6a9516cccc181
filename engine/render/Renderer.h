#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Paint.h"

namespace engine {

class Director;
class QuadPipeline;
class Texture;
class TexturePages;

/// Draws the scene into its window. Nodes only record quads with it; when the walk is over they go to OpenGL in a few
/// batches, or not at all if they are those of the frame before. A process has at most one renderer at a time, and a
/// run that shows nothing needs none.
class Renderer {
public:
    /// Opens the window. Null when that fails; `error` then says why, in words for the player.
    static std::unique_ptr<Renderer> create(const GlWindow::Options& options, std::string& error);
    /// Null while there is none.
    static Renderer* current();

    ~Renderer();

    GlWindow& window() { return *m_window; }

    // Frames

    /// Draws what the director shows, letter-boxed by its viewport. False when that is what the window already holds;
    /// after true, call `window().present()`.
    bool drawFrame(Director& director);
    /// Makes the next `drawFrame` draw in any case, for when the window has lost its contents.
    void invalidate() { m_shownIsValid = false; }
    /// The same picture as an image of the viewport's window size. The real window is left alone, and may be any size.
    Image capture(Director& director);
    /// The quads and batches last drawn to the window.
    const DrawList& lastFrame() const { return m_shown; }

    // For a node's `draw`. `area` is in the node's own space, which `toWorld` maps to design points.

    /// Stretches the picture over the area.
    void drawTexture(Texture& texture, const Rect& area, const Transform& toWorld, const Paint& paint = {});
    void drawTexturePart(Texture& texture, const PixelRect& part, const Rect& area, const Transform& toWorld,
                         const Paint& paint = {});
    void fill(const Rect& area, const Transform& toWorld, const Paint& paint);

    /// Confines what is drawn from now on to a rectangle in design points; nothing lifts the limit. It replaces the
    /// clip before it: to nest clips, use a `ClipScope`.
    void setClip(const std::optional<Rect>& clip);
    const std::optional<Rect>& clip() const { return m_passes.back().clip; }
    /// False when nothing inside this rectangle, in design points, would be seen.
    bool canSee(const Rect& worldRect) const;

    /// How many pixels of what is being drawn into go to a design point.
    float pixelsPerPoint() const { return m_passes.back().toPixels.a; }

    // For textures and render textures.

    TexturePages& pages() { return *m_pages; }
    const TexturePages& pages() const { return *m_pages; }
    /// What is recorded until `endTarget` goes to `target`, over which the rectangle `world` is stretched.
    void beginTarget(const TextureRegion& target, const Rect& world);
    void endTarget(const TextureRegion& target, Pixel background);
    Image read(const TextureRegion& target);

private:
    /// The recording of one picture: a frame, or a render texture in the middle of one.
    struct Pass {
        Transform toPixels;
        PixelRect bounds;
        PixelRect scissor;
        std::optional<Rect> clip;
        DrawList list;
    };

    Renderer(std::unique_ptr<GlWindow> window, std::unique_ptr<QuadPipeline> pipeline);

    void compileDrawingStates();

    void beginPass(const Rect& world, const Rect& pixels);
    DrawList endPass();
    DrawList record(Director& director);
    void addQuad(const std::shared_ptr<TextureRegion>& region, const Rect& part, const Rect& area,
                 const Transform& toWorld, const Paint& paint);

    std::unique_ptr<GlWindow> m_window;
    std::unique_ptr<QuadPipeline> m_pipeline;
    std::unique_ptr<TexturePages> m_pages;
    std::shared_ptr<TextureRegion> m_white;
    std::vector<Pass> m_passes;
    DrawList m_shown;
    PixelSize m_shownSize;
    bool m_shownIsValid = false;
};

/// Narrows the renderer's clip to a rectangle in design points for as long as it lives.
class ClipScope {
public:
    ClipScope(Renderer& renderer, const Rect& clip) : m_renderer(renderer), m_outer(renderer.clip()) {
        renderer.setClip(m_outer ? m_outer->intersection(clip) : clip);
    }
    ~ClipScope() { m_renderer.setClip(m_outer); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Renderer& m_renderer;
    std::optional<Rect> m_outer;
};

} // namespace engine
