#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Texts that come from players, who may send any bytes at all.
namespace server {

/// The number of characters of a text that is well-formed UTF-8 without a control character; nothing for any other.
std::optional<int> countPrintable(std::string_view text);

/// The text with each byte that is not part of a well-formed UTF-8 character replaced by U+FFFD, so that it can go
/// into an answer or a frame as text. It is cut between two characters to fit in `longest` bytes.
std::string validUtf8(std::string_view text, std::size_t longest = std::string::npos);

} // namespace server
