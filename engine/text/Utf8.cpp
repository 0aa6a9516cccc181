/*
 * Converts between UTF-8 and whole characters. A byte that does not begin a valid character
 * becomes one U+FFFD, and decoding goes on at the next byte, so bad input never stops it.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

std::size_t encodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

// Needs a text that is not empty. The leading one bits of the first byte give the length: 0xE3 has
// three, so E3 81 82 builds up 3, then 0xC1, then 0x3042.
std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Overlong forms are refused, so encodedLength also tells how many bytes a character was read
    // from, which decodeUtf8 relies on.
    if (encodedLength(character) != length || isSurrogate || character > 0x10FFFF) return std::nullopt;
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        characters += character.value_or(Replacement);
        text.remove_prefix(character ? encodedLength(*character) : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // 0x3042 has two following bytes and gives E3 81 82.
        std::size_t following = encodedLength(character) - 1;
        text += static_cast<char>(LeadMarks[following] | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
    return text;
}

} // namespace engine
