/*
 * Shows one texture through the node's transform. Pictures come from the texture cache or directly
 * from the caller, and both ways end in `setTexture`, which also sets the node's size.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::shared().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

bool Sprite::initWithTexture(Texture* texture) {
    setTexture(texture);
    return texture != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) return;
    m_texture = texture;
    setSize(texture->size());
}

void Sprite::setPicture(const std::string& file) {
    setTexture(TextureCache::shared().load(file));
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_texture) return;
    // The area comes from the texture, not from the node's size, so `setSize` alone does not
    // stretch the picture.
    renderer.drawTexture(*m_texture, Rect::at({}, m_texture->size()), toWorld, {color(), opacity(), m_blend});
}

std::string Sprite::debugName() const {
    return m_texture ? m_texture->name() : "";
}

} // namespace engine
