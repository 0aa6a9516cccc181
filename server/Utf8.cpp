#include "server/Utf8.h"

#include <bit>

namespace server {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

std::size_t encodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

/// The character at the start of the text and its length in bytes, or nothing when the first byte begins none: an
/// overlong form, a surrogate, a number beyond U+10FFFF or a sequence cut short.
std::optional<std::pair<char32_t, std::size_t>> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return std::pair{char32_t{lead}, std::size_t{1}};
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (encodedLength(character) != length || isSurrogate || character > 0x10FFFF) return std::nullopt;
    return std::pair{character, length};
}

/// C0, DEL and C1: what no keyboard types into a name.
bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace

std::optional<int> countPrintable(std::string_view text) {
    int characters = 0;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        if (!character || isControl(character->first)) return std::nullopt;
        text.remove_prefix(character->second);
        ++characters;
    }
    return characters;
}

std::string validUtf8(std::string_view text, std::size_t longest) {
    std::string valid;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        const std::string_view piece = character ? text.substr(0, character->second) : Replacement;
        if (valid.size() + piece.size() > longest) break;
        valid += piece;
        text.remove_prefix(character ? character->second : 1);
    }
    return valid;
}

} // namespace server
