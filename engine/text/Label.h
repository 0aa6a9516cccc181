#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/LineBreaking.h"

namespace engine {

class Font;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// Text in Japanese or English, white until given a colour, anchored at its centre and sharp at any window size.
///
/// Without dimensions it is as large as its text. With a width it wraps, and grows as high as it needs. With a height
/// too, text that would not fit is set smaller, and only what still does not fit is left out.
class Label : public Node {
public:
    /// From one baseline to the next, as a share of the font size.
    static constexpr float LineSpacing = 1.2f;

    static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                         TextAlign align = TextAlign::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);

    Label(const std::string& text, const std::string& fontName, float fontSize, Size dimensions, TextAlign align,
          VerticalAlign verticalAlign);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);

    float fontSize() const { return m_fontSize; }

    Size dimensions() const { return m_dimensions; }
    void setDimensions(Size dimensions);

    void setAlign(TextAlign align) { m_align = align; }
    void setVerticalAlign(VerticalAlign align) { m_verticalAlign = align; }

    /// The lines as they are shown, and the size they are set in.
    const std::vector<TextLine>& lines() const { return m_lines; }
    float shownFontSize() const { return m_shownFontSize; }
    Font& font() const { return *m_font; }

    std::string debugName() const override { return m_text; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void layOut();
    void wrapAt(float fontSize);
    std::size_t linesThatFit() const;
    float lineHeight() const { return m_shownFontSize * LineSpacing; }
    void drawLine(Renderer& renderer, const Transform& toWorld, const TextLine& line, Vec2 pen, float density) const;

    std::string m_text;
    std::u32string m_characters;
    Ref<Font> m_font;
    float m_fontSize;
    Size m_dimensions;
    TextAlign m_align;
    VerticalAlign m_verticalAlign;
    std::vector<TextLine> m_lines;
    float m_shownFontSize = 0;
};

} // namespace engine
