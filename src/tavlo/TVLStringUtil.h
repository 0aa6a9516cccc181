#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tavlo {

/// Small text helpers: splitting, replacing, filling in placeholders, thousands separators and base64.
class TVLStringUtil {
public:
    /// Cuts the text at every character of `separators`. Empty pieces are kept, except at the end: "a//b" gives three
    /// pieces, "a//" one and "/" none. A text without a separator is one piece, even when it is empty.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);

    /// Replaces every `from` in the text. What was inserted is not searched again; an empty `from` changes nothing.
    static void stringReplace(std::string& text, const std::string& from, const std::string& to);

    /// Puts integers and texts, in order, in the places of "%d", "%04d", "%lld", "%s" and the like; "%%" is "%".
    ///
    /// Patterns come from string files and from the server, so they never reach printf: any value suits any
    /// placeholder, spare values are ignored, and spare placeholders and stray percent signs stay as they are.
    template <class... Values>
    static std::string fill(std::string_view pattern, const Values&... values) {
        return fillWithTexts(pattern, {toText(values)...});
    }

    /// The prefix and the amount with a comma every three digits; `zeroText`, when there is one, stands for 0.
    static std::string moneyFormat(std::int64_t amount, const std::string& prefix = "",
                                   const std::string& zeroText = "");

    static std::string encodeBase64(const unsigned char* bytes, unsigned length);
    /// Decodes as far as the first character that is not of the base64 alphabet.
    static std::string decodeBase64(std::string_view text);

private:
    static std::string toText(std::integral auto number) { return std::to_string(number); }
    static std::string toText(std::string_view text) { return std::string(text); }
    static std::string fillWithTexts(std::string_view pattern, std::initializer_list<std::string> values);
};

} // namespace Tavlo
