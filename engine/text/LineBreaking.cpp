/*
 * Wraps text line by line: each paragraph between line feeds is cut at the last allowed break
 * before the line overflows, or where the line is full if there is none. Widths come from the
 * caller's `advanceOf`. The lines are views into the given text, which must outlive them
 * unchanged.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>

namespace engine {
namespace {

using Text = std::u32string_view;
using AdvanceOf = std::function<float(char32_t)>;

// The space at the start of this set keeps a break from falling before a space, so it falls after
// the last one of a run.
constexpr Text NeverFirst = U" !%),.:;?]}、。，．・：；？！）］｝」』】〉》〕’”…‥ー〜～々ゝゞヽヾ％"
                            U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr Text NeverLast = U"([{（［｛「『【〈《〔‘“￥";

bool isAmong(char32_t character, Text set) {
    return set.find(character) != Text::npos;
}

/// Kana, kanji and the full-width forms, which are written without spaces.
bool isWide(char32_t character) {
    constexpr char32_t FirstWide = 0x2E80;
    return character >= FirstWide;
}

bool isDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'０' && character <= U'９');
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ') return after != U' ';
    if (isAmong(after, NeverFirst) || isAmong(before, NeverLast)) return false;
    if (isDigit(before)) return false; // a number stays with its unit
    // "well-known" may break after its hyphen, but "-5" stays whole.
    return isWide(before) || isWide(after) || (before == U'-' && !isDigit(after));
}

/// How many characters of the paragraph go on its first line: at least one, so that wrapping always ends.
std::size_t firstLineLength(Text paragraph, float maxWidth, const AdvanceOf& advanceOf) {
    constexpr float RoundingSlack = 0.01f;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        width += advanceOf(paragraph[i]);
        // A space may hang over the edge, since addParagraph trims it from the end of a wrapped
        // line.
        const bool overflows = width > maxWidth + RoundingSlack && paragraph[i] != U' ';
        if (overflows) return lastBreak > 0 ? lastBreak : std::max<std::size_t>(i, 1);
    }
    return paragraph.size();
}

void addParagraph(std::vector<TextLine>& lines, Text paragraph, float maxWidth, const AdvanceOf& advanceOf) {
    // Runs at least once, so that an empty paragraph still gives an empty line.
    do {
        TextLine line{maxWidth > 0 ? paragraph.substr(0, firstLineLength(paragraph, maxWidth, advanceOf)) : paragraph};
        // The whole piece leaves the paragraph before its spaces are trimmed, or they would open
        // the next line.
        paragraph.remove_prefix(line.characters.size());
        while (!paragraph.empty() && line.characters.ends_with(U' ')) line.characters.remove_suffix(1);
        for (const char32_t character : line.characters) line.width += advanceOf(character);
        lines.push_back(line);
    } while (!paragraph.empty());
}

} // namespace

std::vector<TextLine> breakLines(Text text, float maxWidth, const AdvanceOf& advanceOf) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    // With `<=`, a text that ends in a line feed gets an empty last line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(lines, text.substr(start, end - start), maxWidth, advanceOf);
        start = end + 1;
    }
    return lines;
}

} // namespace engine
