#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <picojson.h>

namespace server {

class Json;
using Fields = std::map<std::string, Json>;
using Rows = std::vector<Fields>;

/// A JSON value that converts from whatever an answer is made of, so that answers can be written as literals. A bool
/// becomes 0 or 1, which is how the game reads its flags. A text is always written as valid UTF-8, whatever a player
/// managed to store in it.
class Json {
public:
    template <class Number>
    requires std::is_arithmetic_v<Number> Json(Number number) : m_value(static_cast<double>(number)) {}
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const Fields& fields);
    Json(const Rows& rows);

    std::string serialize() const { return m_value.serialize(); }

private:
    picojson::value m_value;
};

/// The fields of both; where both have a key, those of `first` hold.
Fields operator+(Fields first, Fields second);

} // namespace server
