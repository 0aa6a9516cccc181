#pragma once

#include <string>
#include <string_view>

namespace picojson {
class value;
}

namespace engine {

/// Parses JSON that may be damaged or hostile, and gives what is wrong with it; empty when nothing is.
///
/// picojson's own `parse` has two ways of ending the game: it throws at a number too large for a double, and overflows
/// the stack on deeply nested objects. Here such a number becomes the largest double, and such nesting is an error.
std::string parseJson(picojson::value& document, std::string_view text);

} // namespace engine
