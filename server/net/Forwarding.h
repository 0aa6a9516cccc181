#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/address.hpp>

/// What a proxy in front of the server says of the player behind it, in the headers that it adds to each request. The
/// listener reads them on a trusted proxy's connections only: anyone else could write them to pass for somebody else.
namespace server::forwarding {

/// The last entry of the X-Forwarded-For fields, given in the order they came: the address that reached the proxy
/// itself. The entries before it were written by the player or by proxies that nobody vouches for. Nothing when there
/// is no entry or it is not an IPv4 or IPv6 address.
std::optional<boost::asio::ip::address> playerAddress(const std::vector<std::string_view>& fields);

/// "http" or "https", in lower case; nothing for any other value.
std::optional<std::string> scheme(std::string_view field);

/// A host name, an IPv4 address or an IPv6 address in brackets, and then perhaps ":" and a port.
bool isPlainHost(std::string_view host);

/// An IPv4 peer is the same whether it reached an IPv4 socket or an IPv6 one that takes both.
boost::asio::ip::address unmapped(const boost::asio::ip::address& address);

} // namespace server::forwarding
