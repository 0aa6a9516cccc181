/*
 * Writes text with equal cells cut from one texture. `init` works out the cell in pixels for
 * cutting and keeps it in points for layout, and `draw` steps through the text one cell width at a
 * time.
 */
#include "engine/text/AtlasLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& file, Size cell, char firstCharacter) {
    return make<AtlasLabel>(text, file, cell, firstCharacter);
}

bool AtlasLabel::init(const std::string& text, const std::string& file, Size cell, char firstCharacter) {
    m_texture = TextureCache::shared().load(file);
    if (!m_texture) return false;

    // Pixels per point: a picture 200 pixels and 100 points wide makes a 16 by 20 cell 32 by 40
    // pixels.
    const Size pixels = cell * (m_texture->pixelSize().width / m_texture->size().width);
    m_cellPixels = {static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
    m_cell = cell;
    m_firstCharacter = firstCharacter;
    setAnchor({0.5f, 0.5f});
    setText(text);
    // A cell that rounds to nothing fails here, because `draw` divides by the width.
    return m_cellPixels.width > 0 && m_cellPixels.height > 0;
}

void AtlasLabel::setText(const std::string& text) {
    m_text = text;
    setSize({m_cell.width * text.size(), m_cell.height});
}

void AtlasLabel::draw(Renderer& renderer, const Transform& toWorld) {
    const auto [width, height] = m_cellPixels;
    const int columns = std::max(m_texture->pixelSize().width / width, 1);
    Rect area = Rect::at({}, m_cell);
    for (const char character : m_text) {
        // With '0' first and 5 columns, '7' is cell 7: column 2, row 1.
        if (const int cell = character - m_firstCharacter; cell >= 0) {
            renderer.drawTexturePart(*m_texture, {cell % columns * width, cell / columns * height, width, height}, area,
                                     toWorld, {color(), opacity()});
        }
        area.x += m_cell.width;
    }
}

} // namespace engine
