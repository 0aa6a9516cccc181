/*
 * Decodes form data strictly: parseForm cuts the text into pairs and runs each name and value
 * through percentDecode, and one bad part makes the whole form nothing.
 */
#include "server/net/Http.h"

#include <algorithm>

#include "server/Parsing.h"

namespace server {

std::optional<std::string> percentDecode(std::string_view text) {
    constexpr std::size_t EscapeDigits = 2;
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // A '%' at the very end gives no digits and "%4" gives one; the size check below refuses
        // the lone digit even if it parses.
        const std::string_view digits = text.substr(i + 1, EscapeDigits);
        const auto byte = parseInteger<unsigned char>(digits, 16);
        if (!byte || digits.size() != EscapeDigits) return std::nullopt;
        decoded += static_cast<char>(*byte);
        i += EscapeDigits;
    }
    // Checked after the decoding, to catch "%00" as well as a raw zero byte.
    if (decoded.find('\0') != std::string::npos) return std::nullopt;
    return decoded;
}

std::optional<Form> parseForm(std::string_view text) {
    std::string spaced(text);
    // Done before the decoding, so that "%2B" still comes out as a plus sign.
    std::ranges::replace(spaced, '+', ' ');

    Form form;
    for (const std::string_view pair : split(spaced, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const auto name = percentDecode(pair.substr(0, equals));
        const auto value = percentDecode(pair.substr(equals + 1));
        if (!name || !value || !form.emplace(*name, *value).second) return std::nullopt;
    }
    return form;
}

} // namespace server
