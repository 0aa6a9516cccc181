/*
 * Cuts, fills and encodes text without keeping any state between calls. `fillWithTexts` walks a
 * pattern from the front, lets `placeholderAtStartOf` recognise what stands there, and has the
 * resulting `Placeholder` pad the value. The base64 pair moves bits through a small buffer, 8 in
 * and 6 out for encoding and the reverse for decoding.
 */
#include "tavlo/TVLStringUtil.h"

#include <charconv>
#include <optional>

namespace Tavlo {
namespace {

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct Placeholder {
    std::size_t length = 0; ///< of the placeholder itself, in the pattern
    std::uint8_t width = 0; ///< small by its type, so that no pattern can ask for a huge text
    bool zeroFilled = false;

    std::string pad(std::string value) const {
        if (value.size() >= width) return value;
        // Zeros go behind a minus sign: "-5" at width 4 becomes "-005", but "  -5" when filled
        // with spaces.
        const std::size_t position = zeroFilled && value.starts_with('-') ? 1 : 0;
        return value.insert(position, width - value.size(), zeroFilled ? '0' : ' ');
    }
};

std::optional<Placeholder> placeholderAtStartOf(std::string_view text) {
    if (!text.starts_with('%')) return std::nullopt;
    Placeholder placeholder{.zeroFilled = text.starts_with("%0")};
    // Without digits the width stays 0 and reading goes on right after the percent sign. A width
    // above 255, as in "%300d", is skipped over and also leaves 0, so nothing is padded.
    const char* widthEnd = std::from_chars(text.data() + 1, text.data() + text.size(), placeholder.width).ptr;
    const std::size_t letter = text.find_first_not_of('l', static_cast<std::size_t>(widthEnd - text.data()));
    if (letter == text.npos || std::string_view("dius").find(text[letter]) == text.npos) return std::nullopt;
    placeholder.length = letter + 1;
    return placeholder;
}

} // namespace

std::vector<std::string> TVLStringUtil::split(std::string_view text, std::string_view separators) {
    // The loop below would give no piece at all for an empty text.
    if (text.find_first_of(separators) == text.npos) return {std::string(text)};

    std::vector<std::string> pieces;
    // Stops once only separators are left, which is what drops the empty pieces at the end.
    while (text.find_first_not_of(separators) != text.npos) {
        const std::size_t end = text.find_first_of(separators);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

void TVLStringUtil::stringReplace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string TVLStringUtil::fillWithTexts(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    const std::string* value = values.begin();
    while (!pattern.empty()) {
        if (const auto placeholder = placeholderAtStartOf(pattern); placeholder && value != values.end()) {
            text += placeholder->pad(*value++);
            pattern.remove_prefix(placeholder->length);
        } else {
            // A placeholder without a value also lands here and is copied one character at a time.
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

std::string TVLStringUtil::moneyFormat(std::int64_t amount, const std::string& prefix, const std::string& zeroText) {
    if (amount == 0 && !zeroText.empty()) return zeroText;

    constexpr std::size_t GroupSize = 3;
    // Keeps a comma from following the sign: "-123" stays whole. 1234567 first becomes "1234,567",
    // then "1,234,567".
    const std::size_t firstDigit = amount < 0 ? 1 : 0;
    std::string digits = std::to_string(amount);
    for (std::size_t end = digits.size(); end > firstDigit + GroupSize; end -= GroupSize)
        digits.insert(end - GroupSize, ",");
    return prefix + digits;
}

std::string TVLStringUtil::encodeBase64(const unsigned char* bytes, unsigned length) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (unsigned i = 0; i < length; ++i) {
        bits = bits << 8 | bytes[i];
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += Base64Alphabet[bits >> (bitCount - 6) & 0x3f];
    }
    // Left-over bits are filled up with zeros on the right. The single byte 77 gives 19 and then
    // 16, so "TQ==".
    if (bitCount > 0) text += Base64Alphabet[bits << (6 - bitCount) & 0x3f];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string TVLStringUtil::decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    // The "=" padding is not in the alphabet, so it ends the loop; bits short of a full byte are
    // dropped.
    for (const char character : text.substr(0, text.find_first_not_of(Base64Alphabet))) {
        bits = bits << 6 | static_cast<unsigned>(Base64Alphabet.find(character));
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

} // namespace Tavlo
