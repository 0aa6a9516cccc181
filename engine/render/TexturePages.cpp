#include "engine/render/TexturePages.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr int SharedPageSide = 1024;

bool isSmall(PixelSize size) {
    constexpr int MaxHeight = 264, MaxArea = 300 * 300;
    return size.width <= SharedPageSide && size.height <= MaxHeight && size.width * size.height <= MaxArea;
}

} // namespace

TexturePage::TexturePage(PixelSize pageSize) : size(pageSize) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Not BGRA: that opens a faster path in Mesa 22's software renderer, which takes texture points for tints.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

TexturePage::~TexturePage() {
    if (name != 0) glDeleteTextures(1, &name);
}

TextureRegion::~TextureRegion() {
    if (page && page->packer) page->packer->giveBack(slot);
}

TexturePages::TexturePages() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxSide);
}

TexturePages::~TexturePages() {
    for (const auto& entry : m_pages) {
        if (const auto page = entry.lock()) page->name = 0;
    }
}

std::shared_ptr<TextureRegion> TexturePages::place(const TrimmedPicture& picture) {
    auto region = std::make_shared<TextureRegion>();
    const PixelSize size = picture.pixels.size();
    if (picture.visible.isEmpty() || !allows(size)) return region;

    if (isSmall(size)) {
        findSharedRoom(*region, size);
    } else {
        region->page = addPage(size);
        region->slot = {0, 0, size.width, size.height};
    }
    region->border = TrimmedPicture::Border;
    region->visible = picture.visible;
    region->opaque = picture.opaque;

    glBindTexture(GL_TEXTURE_2D, region->page->name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region->slot.x, region->slot.y, size.width, size.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, &picture.pixels.at(0, 0));
    return region;
}

std::shared_ptr<TextureRegion> TexturePages::makeTarget(PixelSize size) {
    if (size.width <= 0 || size.height <= 0 || !allows(size)) return nullptr;
    auto region = std::make_shared<TextureRegion>();
    region->page = addPage(size);
    region->slot = region->visible = {0, 0, size.width, size.height};
    return region;
}

std::shared_ptr<TexturePage> TexturePages::addPage(PixelSize size) {
    std::erase_if(m_pages, [](const auto& page) { return page.expired(); });
    auto page = std::make_shared<TexturePage>(size);
    m_pages.push_back(page);
    return page;
}

void TexturePages::findSharedRoom(TextureRegion& region, PixelSize size) {
    for (const auto& entry : m_pages) {
        const auto page = entry.lock();
        const auto slot = page && page->packer ? page->packer->take(size) : std::nullopt;
        if (!slot) continue;
        region.page = page;
        region.slot = *slot;
        return;
    }
    region.page = addPage({SharedPageSide, SharedPageSide});
    region.slot = *region.page->packer.emplace(SharedPageSide).take(size);
}

} // namespace engine
