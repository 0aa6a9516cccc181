/*
 * Puts pictures into OpenGL textures and hands out regions that say where they lie. A small
 * picture takes a slot on a shared page, while a larger one, or a target to draw into, gets a page
 * to itself. Regions own their page and the list here holds only weak pointers, so a page is
 * deleted with its last region. If the pages object goes first, it sets the names to 0, and
 * regions that live on make no OpenGL calls for them.
 */
#include "engine/render/TexturePages.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <bit>
#include <string_view>

namespace engine {
namespace {

constexpr int SharedPageSide = 1024;

bool isSmall(PixelSize size) {
    // The size includes the border. 400 by 225 is exactly 90000 and still shares a page; 400 by
    // 226 does not. The sides are tested first, which keeps the product far from overflow.
    constexpr int MaxHeight = 264, MaxArea = 300 * 300;
    return size.width <= SharedPageSide && size.height <= MaxHeight && size.width * size.height <= MaxArea;
}

/// Software OpenGL draws up to twice as fast from textures in the window's own byte order.
GLenum fastestPictureFormat() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos ? GL_BGRA_EXT : GL_RGBA;
}

} // namespace

/// The software OpenGL of the desktop compiles its programs anew for a texture with a side that is a power of two, so
/// pages of pictures keep clear of those sides, where they may: the programs that `Renderer` compiles ahead then serve
/// every page.
PixelSize TexturePages::pagePictureSize(PixelSize size) const {
    // 1024 becomes 1025, but stays 1024 on a card whose largest side is 1024.
    const auto awayFromPowerOfTwo = [this](int side) {
        return std::has_single_bit(static_cast<unsigned>(side)) && side < m_maxSide ? side + 1 : side;
    };
    return {awayFromPowerOfTwo(size.width), awayFromPowerOfTwo(size.height)};
}

TexturePage::TexturePage(PixelSize pageSize, unsigned format) : size(pageSize) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // No mipmaps are uploaded, and the default filter would need them. OpenGL ES 2 asks for
    // clamping where sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
}

TexturePage::~TexturePage() {
    if (name != 0) glDeleteTextures(1, &name);
}

TextureRegion::~TextureRegion() {
    // The body runs before the members go, so the page is still there to take its slot back.
    if (page && page->packer) page->packer->giveBack(slot);
}

TexturePages::TexturePages() : m_pictureFormat(fastestPictureFormat()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxSide);
}

TexturePages::~TexturePages() {
    for (const auto& entry : m_pages) {
        if (const auto page = entry.lock()) page->name = 0;
    }
}

std::shared_ptr<TextureRegion> TexturePages::place(TrimmedPicture picture) {
    auto region = std::make_shared<TextureRegion>();
    const PixelSize size = picture.pixels.size();
    if (picture.visible.isEmpty() || !allows(size)) return region;

    if (isSmall(size)) {
        findSharedRoom(*region, size);
    } else {
        // The page may be a pixel larger than the picture; the slot keeps the picture's own size.
        region->page = addPage(pagePictureSize(size), m_pictureFormat);
        region->slot = {0, 0, size.width, size.height};
    }
    region->border = TrimmedPicture::Border;
    region->visible = picture.visible;
    region->opaque = picture.opaque;

    if (m_pictureFormat == GL_BGRA_EXT) {
        for (Pixel& pixel : picture.pixels.pixels()) std::swap(pixel.r, pixel.b);
    }
    glBindTexture(GL_TEXTURE_2D, region->page->name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region->slot.x, region->slot.y, size.width, size.height, m_pictureFormat,
                    GL_UNSIGNED_BYTE, &picture.pixels.at(0, 0));
    return region;
}

std::shared_ptr<TextureRegion> TexturePages::makeTarget(PixelSize size) {
    if (size.width <= 0 || size.height <= 0 || !allows(size)) return nullptr;
    auto region = std::make_shared<TextureRegion>();
    // A target takes its exact size, since its visible part is the whole page.
    region->page = addPage(size, GL_RGBA);
    region->slot = region->visible = {0, 0, size.width, size.height};
    return region;
}

std::shared_ptr<TexturePage> TexturePages::addPage(PixelSize size, unsigned format) {
    // Dead entries are swept only here, so other loops must expect a lock to fail.
    std::erase_if(m_pages, [](const auto& page) { return page.expired(); });
    auto page = std::make_shared<TexturePage>(size, format);
    m_pages.push_back(page);
    return page;
}

void TexturePages::findSharedRoom(TextureRegion& region, PixelSize size) {
    for (const auto& entry : m_pages) {
        const auto page = entry.lock();
        // The first page with room wins. Pages without a packer are passed over.
        const auto slot = page && page->packer ? page->packer->take(size) : std::nullopt;
        if (!slot) continue;
        region.page = page;
        region.slot = *slot;
        return;
    }
    region.page = addPage(pagePictureSize({SharedPageSide, SharedPageSide}), m_pictureFormat);
    // The packer manages 1024 by 1024 even if the page is 1025. The result is used unchecked,
    // which relies on an empty packer having room for whatever isSmall lets through.
    region.slot = *region.page->packer.emplace(SharedPageSide).take(size);
}

} // namespace engine
