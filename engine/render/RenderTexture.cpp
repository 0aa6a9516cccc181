/*
 * Lets nodes draw into a target picture and shows that picture as a node. `init` makes the target
 * and wraps it in a texture; `begin` opens a pass on the renderer, and `end` closes it and draws
 * what was recorded. `m_background` doubles as the mark of an open pass, so `end` without a
 * `begin` does nothing.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// What was drawn is gone with the window it was drawn in.
Image readTarget(const TextureRegion& target) {
    return target.isLost() ? Image(target.page->size) : Renderer::current()->read(target);
}

} // namespace

RenderTexture* RenderTexture::create(Size size, PixelFormat format) {
    return make<RenderTexture>(size, format);
}

bool RenderTexture::init(Size size, PixelFormat format) {
    Renderer* renderer = Renderer::current();
    if (!renderer || format != PixelFormat::Rgba8888) return false;

    const Size pixels = size * Director::shared().contentScaleFactor();
    const PixelSize pixelSize{static_cast<int>(std::lround(pixels.width)),
                              static_cast<int>(std::lround(pixels.height))};
    m_target = renderer->pages().makeTarget(pixelSize);
    if (!m_target) return false;

    m_texture = make<Texture>("", pixelSize, [target = m_target] { return readTarget(*target); });
    m_texture->setRegion(m_target);
    setSize(size);
    setAnchor({0.5f, 0.5f});
    // An empty pass clears the new target, so it can be shown before anything is drawn into it.
    begin();
    end();
    return true;
}

Renderer& RenderTexture::begin(Pixel background) {
    // Finishes a pass still open, as the renderer's passes form a stack and this one would stay on
    // it.
    end();
    m_background = background;
    Renderer& renderer = *Renderer::current();
    renderer.beginTarget(*m_target, Rect::at({}, Director::shared().winSize()));
    return renderer;
}

void RenderTexture::end() {
    if (const auto background = std::exchange(m_background, {})) Renderer::current()->endTarget(*m_target, *background);
}

Image RenderTexture::readPixels() const {
    return readTarget(*m_target);
}

void RenderTexture::draw(Renderer& renderer, const Transform& toWorld) {
    const bool drawingIntoItself = m_background.has_value();
    if (!drawingIntoItself) renderer.drawTexture(*m_texture, bounds(), toWorld, {color(), opacity()});
}

} // namespace engine
