/*
 * Reads and checks what proxy headers say of a player: his address, scheme and host. Each value is
 * judged by itself, and one that cannot be accepted gives nothing or false, so that the caller can
 * keep what it has. Addresses leave in the one form that unmapped gives them.
 */
#include "server/net/Forwarding.h"

#include <algorithm>
#include <cctype>

#include "server/Parsing.h"

namespace server::forwarding {
namespace {

namespace ip = boost::asio::ip;

constexpr std::string_view Blanks = " \t";
constexpr std::size_t LongestHostName = 253;
constexpr std::size_t LongestLabel = 63;

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(Blanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(Blanks) - start + 1);
}

/// Labels of letters, digits and inner hyphens, joined by dots. An IPv4 address is one too.
bool isHostName(std::string_view name) {
    if (name.empty() || name.size() > LongestHostName) return false;
    return std::ranges::all_of(split(name, '.'), [](std::string_view label) {
        // The unsigned char below matters: isalnum is undefined for negative values, which a plain
        // char may hold.
        return !label.empty() && label.size() <= LongestLabel && !label.starts_with('-') && !label.ends_with('-') &&
               std::ranges::all_of(label, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    });
}

bool isBracketedIpv6(std::string_view host) {
    if (!host.starts_with('[') || !host.ends_with(']')) return false;
    boost::system::error_code error;
    ip::make_address_v6(std::string(host.substr(1, host.size() - 2)), error);
    return !error;
}

} // namespace

std::optional<ip::address> playerAddress(const std::vector<std::string_view>& fields) {
    // Each entry replaces the one before it: the fields "a, b" and "c" leave "c".
    std::string_view last;
    for (const std::string_view field : fields)
        for (const std::string_view entry : split(field, ',')) last = trimmed(entry);
    boost::system::error_code error;
    const ip::address address = ip::make_address(std::string(last), error);
    if (error || last.empty()) return std::nullopt;
    return unmapped(address);
}

std::optional<std::string> scheme(std::string_view field) {
    std::string lower(trimmed(field));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower != "http" && lower != "https") return std::nullopt;
    return lower;
}

bool isPlainHost(std::string_view host) {
    const std::size_t colon = host.rfind(':');
    // A colon with a ']' behind it belongs to the address: "[::1]" has no port, while "[::1]:80"
    // has port 80.
    const bool hasPort = colon != std::string_view::npos && host.find(']', colon) == std::string_view::npos;
    const std::string_view name = hasPort ? host.substr(0, colon) : host;
    if (hasPort) {
        const auto port = parseInteger<std::uint16_t>(host.substr(colon + 1));
        if (!port || *port == 0) return false;
    }
    // An IPv6 address without brackets fails both, since the part before its last colon still
    // holds a colon.
    return isHostName(name) || isBracketedIpv6(name);
}

ip::address unmapped(const ip::address& address) {
    // The mapped form and the plain IPv4 address compare unequal, so without this one peer could
    // count as two.
    if (address.is_v6() && address.to_v6().is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, address.to_v6());
    return address;
}

} // namespace server::forwarding
