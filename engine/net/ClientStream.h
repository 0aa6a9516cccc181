#pragma once

#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>

namespace engine {

/// A TCP connection that speaks TLS once it has been secured. Being one type for both, it spares the build a second
/// instance of Beast's WebSocket. Only that source file includes it; the names in snake case are those Beast asks for.
class ClientStream {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using executor_type = Socket::executor_type;

    explicit ClientStream(boost::asio::io_context& io) : m_tls(io, m_context) {}

    /// On a connected socket. It fails unless an authority that the system trusts has certified that host.
    template <class Handler>
    void secure(const std::string& host, Handler&& done) {
        boost::system::error_code ignored; // without authorities no certificate passes
        m_context.set_default_verify_paths(ignored);
        m_tls.set_verify_mode(boost::asio::ssl::verify_peer);
        m_tls.set_verify_callback(boost::asio::ssl::host_name_verification(host));
        SSL_set_tlsext_host_name(m_tls.native_handle(), host.c_str());
        m_secured = true;
        m_tls.async_handshake(boost::asio::ssl::stream_base::client, std::forward<Handler>(done));
    }

    Socket& next_layer() { return m_tls.next_layer(); }
    executor_type get_executor() { return next_layer().get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& done) {
        if (m_secured) return m_tls.async_read_some(buffers, std::forward<Handler>(done));
        next_layer().async_read_some(buffers, std::forward<Handler>(done));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& done) {
        if (m_secured) return m_tls.async_write_some(buffers, std::forward<Handler>(done));
        next_layer().async_write_some(buffers, std::forward<Handler>(done));
    }

    /// The WebSocket's own goodbye has shown that nothing was cut off, so TLS needs none.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type role, ClientStream& stream, Handler&& done) {
        boost::beast::websocket::async_teardown(role, stream.next_layer(), std::forward<Handler>(done));
    }

private:
    boost::asio::ssl::context m_context{boost::asio::ssl::context::tls_client};
    boost::asio::ssl::stream<Socket> m_tls;
    bool m_secured = false;
};

} // namespace engine
