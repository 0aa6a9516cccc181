#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A number written with the cells of a picture, which hold consecutive characters from left to right and then row by
/// row. A character without a cell leaves a gap. It is anchored at its centre.
class AtlasLabel : public Node {
public:
    /// `cell` is in points. Null when the picture is missing or damaged.
    static AtlasLabel* create(const std::string& text, const std::string& file, Size cell, char firstCharacter);
    bool init(const std::string& text, const std::string& file, Size cell, char firstCharacter);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);

    std::string debugName() const override { return m_text; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> m_texture;
    Size m_cell;
    PixelSize m_cellPixels;
    char m_firstCharacter = 0;
    std::string m_text;
};

} // namespace engine
