#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace picojson {
class value;
}

/// A value inside a parsed JSON document, with readers that cannot fail: what is missing or of another type reads as 0
/// or empty, and a number beyond the range asked for stops at the end of that range. A value is cheap to copy and keeps
/// its document alive.
///
///     for (const Json& row : root["list"].items()) add(row["id"].asInt64(), row["name"].asString());
class Json {
public:
    /// No value: what a missing member, a failed call or text that is not JSON gives.
    Json() = default;

    static Json parse(std::string_view text);
    /// The text as a JSON string, quotation marks included.
    static std::string quote(std::string_view text);

    bool exists() const { return m_value != nullptr; }
    bool isObject() const;
    bool isArray() const;
    bool isNumber() const;
    bool isString() const;

    Json operator[](std::string_view key) const;
    std::vector<Json> items() const;

    /// Whole numbers are truncated toward zero.
    int asInt() const;
    std::int64_t asInt64() const;
    std::uint64_t asUInt64() const;
    float asFloat() const;
    double asDouble() const;
    /// The server's truth value: a number whose whole part is exactly 1.
    bool asFlag() const { return asInt() == 1; }
    std::string asString() const;

private:
    explicit Json(std::shared_ptr<const picojson::value> value) : m_value(std::move(value)) {}

    Json part(const picojson::value& value) const { return Json({m_value, &value}); }

    std::shared_ptr<const picojson::value> m_value;
};
