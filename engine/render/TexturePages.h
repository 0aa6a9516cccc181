#pragma once

#include "engine/render/ShelfPacker.h"
#include "engine/render/TrimmedPicture.h"

#include <memory>
#include <vector>

namespace engine {

/// One OpenGL texture, holding one large picture or many small ones. It goes with the last region on it.
struct TexturePage {
    TexturePage(PixelSize pageSize, unsigned format);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    unsigned name = 0; ///< 0 once the context is gone, which a cached texture may outlive.
    PixelSize size;
    std::optional<ShelfPacker> packer; ///< Only a shared page has one.
};

/// Where a picture lies on its page. The room is given back when the region goes.
struct TextureRegion {
    TextureRegion() = default;
    ~TextureRegion();
    TextureRegion(const TextureRegion&) = delete;
    TextureRegion& operator=(const TextureRegion&) = delete;

    bool isLost() const { return page && page->name == 0; }

    std::shared_ptr<TexturePage> page; ///< Null for a picture with nothing to show.
    PixelRect slot;                    ///< The room taken on the page, border included.
    int border = 0;
    PixelRect visible; ///< The part of the picture that the slot holds.
    bool opaque = false;
};

/// The pages of one OpenGL context. Small pictures share pages, so that a screenful of them is drawn in one go.
class TexturePages {
public:
    TexturePages();
    ~TexturePages();

    /// Uploads a picture. One larger than the graphics card allows gets a region that shows nothing.
    std::shared_ptr<TextureRegion> place(TrimmedPicture picture);

    /// A page of its own that can be drawn into. Null when that is larger than the graphics card allows.
    std::shared_ptr<TextureRegion> makeTarget(PixelSize size);

    bool allows(PixelSize size) const { return size.width <= m_maxSide && size.height <= m_maxSide; }

private:
    PixelSize pagePictureSize(PixelSize size) const;
    std::shared_ptr<TexturePage> addPage(PixelSize size, unsigned format);
    void findSharedRoom(TextureRegion& region, PixelSize size);

    std::vector<std::weak_ptr<TexturePage>> m_pages;
    unsigned m_pictureFormat;
    int m_maxSide = 0;
};

} // namespace engine
