#pragma once

#include <optional>
#include <string>

namespace engine {

/// An absolute address of any scheme, taken apart.
struct Url {
    /// The whole address.
    std::string text;
    /// In lower case.
    std::string scheme;
    /// An IPv6 address comes without its brackets.
    std::string host;
    /// Empty unless the address names one.
    std::string port;
    /// The path and the query.
    std::string target;

    static std::optional<Url> parse(const std::string& text);
    /// The address that a link on the page at `base` leads to.
    static std::optional<Url> resolve(const std::string& base, const std::string& link);
};

} // namespace engine
