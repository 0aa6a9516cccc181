#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

#include <functional>
#include <memory>

namespace engine {

class TexturePages;
struct TextureRegion;

/// A picture that can be drawn. Making one is cheap and needs no window: only the size is read, and the pixels are
/// decoded and given a region of a page when they are first seen on the screen. The game's pictures come from the
/// `TextureCache`.
class Texture : public Object {
public:
    /// Null, and reported, when the file is missing or damaged.
    static Texture* createFromFile(const std::string& name);
    /// From the bytes of a PNG or JPEG. Null when they are neither.
    static Texture* createFromMemory(std::string encoded, const std::string& name = {});
    static Texture* createFromImage(Image image, const std::string& name = {});

    using Source = std::function<std::optional<Image>()>;
    Texture(std::string name, PixelSize pixelSize, Source source);

    /// The file name that it was asked for by.
    const std::string& name() const { return m_name; }
    PixelSize pixelSize() const { return m_pixelSize; }
    /// In points: the pixels divided by the content scale factor.
    Size size() const { return m_size; }

    /// For the renderer: where the picture lies on those pages, after putting it there if need be.
    const std::shared_ptr<TextureRegion>& regionOn(TexturePages& pages);
    void setRegion(std::shared_ptr<TextureRegion> region) { m_region = std::move(region); }
    /// Whether it has a region that is still there.
    bool isPlaced() const;

private:
    /// A transparent picture stands in for one that cannot be decoded after all.
    Image decode() const;

    std::string m_name;
    PixelSize m_pixelSize;
    Size m_size;
    Source m_source;
    std::shared_ptr<TextureRegion> m_region;
};

} // namespace engine
