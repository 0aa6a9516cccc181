#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills any content size without distorting its corners. It is cut into thirds both ways, and only the
/// middle thirds stretch. It starts at the picture's size, anchored at its centre.
class NineSlice : public Node {
public:
    /// Null when the picture is missing or damaged.
    static NineSlice* create(const std::string& file);
    bool init(Texture* texture);

    std::string debugName() const override { return m_texture->name(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> m_texture;
};

} // namespace engine
