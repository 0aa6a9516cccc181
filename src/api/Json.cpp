/*
 * Reads JSON leniently on top of picojson: failed parsing and failed lookups give an empty Json,
 * and reading a value as the wrong type gives 0, an empty string or no items. Lookups can
 * therefore be chained without a check at each step.
 */
#include "api/Json.h"

#include "engine/core/JsonParser.h"

#include <limits>

#include <fmt/format.h>
#include <picojson.h>

namespace {

template <class Number>
Number narrow(double number) {
    using Limits = std::numeric_limits<Number>;
    // Casting a double beyond the target's range is undefined, so such numbers become the nearest
    // limit: 3e9 read as int gives 2147483647. Equality is included because the largest int64
    // rounds up to 2^63 as a double, which no longer fits.
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::lowest())) return Limits::lowest();
    return static_cast<Number>(number);
}

} // namespace

Json Json::parse(std::string_view text) {
    auto document = std::make_shared<picojson::value>();
    return engine::parseJson(*document, text).empty() ? Json(std::move(document)) : Json();
}

// picojson's writer also escapes "/" and DEL, which the game's files hold as they are.
std::string Json::quote(std::string_view text) {
    // The two strings pair up by position: a newline is at index 4 of Special, and index 4 of
    // Escapes is the letter n.
    constexpr std::string_view Special = "\"\\\b\f\n\r\t", Escapes = "\"\\bfnrt";
    std::string quoted = "\"";
    for (const char byte : text) {
        // Without the unsigned cast in the second test, bytes of UTF-8 characters could be
        // negative and would be escaped one by one.
        if (const auto index = Special.find(byte); index != std::string_view::npos) {
            quoted += {'\\', Escapes[index]};
        } else if (static_cast<unsigned char>(byte) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(byte));
        } else {
            quoted += byte;
        }
    }
    return quoted + '"';
}

bool Json::isObject() const {
    return m_value && m_value->is<picojson::object>();
}

bool Json::isArray() const {
    return m_value && m_value->is<picojson::array>();
}

bool Json::isNumber() const {
    return m_value && m_value->is<double>();
}

bool Json::isString() const {
    return m_value && m_value->is<std::string>();
}

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto& members = m_value->get<picojson::object>();
    const auto found = members.find(std::string(key));
    return found != members.end() ? part(found->second) : Json();
}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    if (!isArray()) return items;
    for (const picojson::value& item : m_value->get<picojson::array>()) items.push_back(part(item));
    return items;
}

int Json::asInt() const {
    return narrow<int>(asDouble());
}

std::int64_t Json::asInt64() const {
    return narrow<std::int64_t>(asDouble());
}

// A negative number reads as 0, the lowest limit of the type.
std::uint64_t Json::asUInt64() const {
    return narrow<std::uint64_t>(asDouble());
}

float Json::asFloat() const {
    return narrow<float>(asDouble());
}

double Json::asDouble() const {
    return isNumber() ? m_value->get<double>() : 0;
}

std::string Json::asString() const {
    return isString() ? m_value->get<std::string>() : std::string();
}
