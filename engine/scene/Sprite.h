#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture at the picture's own size, anchored at its centre. Scale it to stretch or mirror it.
class Sprite : public Node {
public:
    /// One that shows nothing until it is given a texture.
    static Sprite* create();
    /// Null when the picture is missing or damaged.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);

    Sprite();
    /// For subclasses. False for a null texture.
    bool initWithTexture(Texture* texture);

    Texture* texture() const { return m_texture; }
    /// Takes the new picture's size too. Null, which a failed load gives, leaves the sprite as it is.
    void setTexture(Texture* texture);
    /// The same with a picture from the texture cache.
    void setPicture(const std::string& file);

    void setBlend(Blend blend) { m_blend = blend; }

    std::string debugName() const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> m_texture;
    Blend m_blend = Blend::Normal;
};

} // namespace engine
