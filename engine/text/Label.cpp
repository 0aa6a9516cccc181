#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Font sizes may come from the server.
constexpr float MinFontSize = 1, MaxFontSize = 200;
constexpr float SmallestShrink = 0.6f, ShrinkStep = 0.5f;
/// How far the baseline lies below the middle of its line, as a share of the font size.
constexpr float BaselineDrop = 0.38f;

/// The share of the spare room that lies before the text.
template <class Align>
float shareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

/// How many pixels of a letter's picture go to a point. It follows the node's scale in steps, so that a label that
/// grows and shrinks reuses a few sizes of letter.
float letterDensity(const Renderer& renderer, const Transform& toWorld) {
    const float scale = std::max(Vec2{toWorld.a, toWorld.b}.length(), Vec2{toWorld.c, toWorld.d}.length());
    const float halfOctaves = std::round(2 * std::log2(std::clamp(scale, 0.5f, 4.0f)));
    return renderer.pixelsPerPoint() * std::exp2(halfOctaves / 2);
}

} // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlign align, VerticalAlign verticalAlign) {
    return make<Label>(text, fontName, fontSize, dimensions, align, verticalAlign);
}

Label::Label(const std::string& text, const std::string& fontName, float fontSize, Size dimensions, TextAlign align,
             VerticalAlign verticalAlign)
    : m_text(text), m_characters(decodeUtf8(text)), m_font(&Font::named(fontName)), m_fontSize(fontSize),
      m_dimensions(dimensions), m_align(align), m_verticalAlign(verticalAlign) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    m_characters = decodeUtf8(text);
    layOut();
}

void Label::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    layOut();
}

void Label::layOut() {
    wrapAt(std::clamp(m_fontSize, MinFontSize, MaxFontSize));
    const float smallest = m_shownFontSize * SmallestShrink;
    while (linesThatFit() < m_lines.size() && m_shownFontSize - ShrinkStep >= smallest) {
        wrapAt(m_shownFontSize - ShrinkStep);
    }
    m_lines.resize(linesThatFit());

    Size size{0, std::ceil(m_lines.size() * lineHeight())};
    for (const TextLine& line : m_lines) size.width = std::max(size.width, std::ceil(line.width));
    setSize({m_dimensions.width > 0 ? m_dimensions.width : size.width,
             m_dimensions.height > 0 ? m_dimensions.height : size.height});
}

void Label::wrapAt(float fontSize) {
    m_shownFontSize = fontSize;
    m_lines = breakLines(m_characters, m_dimensions.width,
                         [&](char32_t character) { return m_font->advance(character) * fontSize; });
}

/// The first line always counts as fitting, and the last needs no gap below it.
std::size_t Label::linesThatFit() const {
    if (m_dimensions.height <= 0) return m_lines.size();
    const float furtherLines = std::max(m_dimensions.height - m_shownFontSize, 0.0f) / lineHeight();
    return std::min(m_lines.size(), 1 + static_cast<std::size_t>(furtherLines));
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (opacity() == 0) return;
    const float density = letterDensity(renderer, toWorld);
    float top = height() - (height() - m_lines.size() * lineHeight()) * shareBefore(m_verticalAlign);
    for (const TextLine& line : m_lines) {
        const Rect box{(width() - line.width) * shareBefore(m_align), top - lineHeight(), line.width, lineHeight()};
        if (renderer.canSee(toWorld.bounds(box))) {
            drawLine(renderer, toWorld, line, {box.x, box.centre().y - m_shownFontSize * BaselineDrop}, density);
        }
        top = box.y;
    }
}

/// Works in the pixels of the letters' pictures, so that these lie whole pixels apart.
void Label::drawLine(Renderer& renderer, const Transform& toWorld, const TextLine& line, Vec2 pen,
                     float density) const {
    const Transform pixelsToWorld =
        toWorld * Transform::translation(pen) * Transform::scaling(1 / density, 1 / density);
    const float pixelSize = m_shownFontSize * density;
    float x = 0;
    for (const char32_t character : line.characters) {
        const auto [pixel, phase] = std::div(static_cast<int>(std::lround(x * Font::Phases)), Font::Phases);
        if (const Font::Glyph& glyph = m_font->glyph(character, pixelSize, phase); glyph.texture) {
            const auto [width, height] = glyph.texture->pixelSize();
            const Rect area{static_cast<float>(pixel + glyph.left), static_cast<float>(glyph.top - height),
                            static_cast<float>(width), static_cast<float>(height)};
            renderer.drawTexture(*glyph.texture, area, pixelsToWorld, {color(), opacity()});
        }
        x += m_font->advance(character) * pixelSize;
    }
}

} // namespace engine
