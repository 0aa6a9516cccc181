#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string_view characters;
    float width = 0;
};

/// Cuts a text into lines at its line feeds, and wherever a line would grow wider than `maxWidth` (0: no limit).
/// English breaks between words and Japanese between characters, but not before closing punctuation or a small kana,
/// nor after an opening bracket. A word wider than a line is cut where the line is full.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advanceOf);

} // namespace engine
