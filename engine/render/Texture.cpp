/*
 * Makes textures that keep a way to get their pixels rather than the pixels' place alone. The
 * factories settle the size at once, from a file, encoded bytes or an image, and store a source to
 * be called later. `regionOn` calls it through `decode` at first use, and again whenever the
 * region has been lost.
 */
#include "engine/render/Texture.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/Director.h"

namespace engine {

Texture* Texture::createFromFile(const std::string& name) {
    const std::string path = Files::fullPath(name);
    if (!Files::exists(path)) {
        reportMissing("picture", name);
        return nullptr;
    }
    const auto size = Image::measureFile(path);
    if (!size) {
        reportDamaged(path, "it is not a whole PNG or JPEG picture");
        return nullptr;
    }
    return make<Texture>(name, *size, [path] { return Image::load(path); });
}

Texture* Texture::createFromMemory(std::string encoded, const std::string& name) {
    const auto size = Image::measure(encoded);
    if (!size) return nullptr;
    return make<Texture>(name, *size, [encoded = std::move(encoded)] { return Image::decode(encoded); });
}

Texture* Texture::createFromImage(Image image, const std::string& name) {
    const PixelSize size = image.size();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    // Returns a copy, so the kept image is still there if the region is lost and must be filled
    // again.
    return make<Texture>(name, size, [image = std::move(image)] { return image; });
}

Texture::Texture(std::string name, PixelSize pixelSize, Source source)
    : m_name(std::move(name)), m_pixelSize(pixelSize),
      m_size(Size{static_cast<float>(pixelSize.width), static_cast<float>(pixelSize.height)} /
             Director::shared().contentScaleFactor()),
      m_source(std::move(source)) {}

const std::shared_ptr<TextureRegion>& Texture::regionOn(TexturePages& pages) {
    if (!m_region || m_region->isLost()) {
        if (!pages.allows(m_pixelSize)) reportDamaged(m_name, "it is larger than the graphics card allows");
        TrimmedPicture picture(decode());
        m_region = pages.place(std::move(picture));
    }
    return m_region;
}

bool Texture::isPlaced() const {
    return m_region && !m_region->isLost();
}

// Whatever the source gives, the result has the size promised at creation, so sizes worked out
// from it stay right. A failed load, or a file whose size has changed since, is reported and gives
// a blank image.
Image Texture::decode() const {
    if (auto image = m_source(); image && image->size() == m_pixelSize) return std::move(*image);
    reportDamaged(m_name, "its pixels cannot be decoded");
    return Image(m_pixelSize);
}

} // namespace engine
