#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that nodes can be drawn into, and a node that shows it. The whole window maps onto the picture, so one of
/// half the window's size receives everything at half its size:
///
///     node->visit(canvas->begin(), {});
///     canvas->end();
class RenderTexture : public Node {
public:
    enum class PixelFormat { Rgba8888 = 0 };

    /// The size is in points. Null without a `Renderer`, and for a size or format that it cannot draw into.
    static RenderTexture* create(Size size, PixelFormat format = PixelFormat::Rgba8888);
    bool init(Size size, PixelFormat format = PixelFormat::Rgba8888);

    /// Starts the picture afresh on a background colour. What the returned renderer records until `end` goes into it.
    Renderer& begin(Pixel background = {});
    void end();

    Texture* texture() const { return m_texture; }
    Image readPixels() const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::shared_ptr<TextureRegion> m_target;
    Ref<Texture> m_texture;
    std::optional<Pixel> m_background; ///< Set between `begin` and `end`.
};

} // namespace engine
