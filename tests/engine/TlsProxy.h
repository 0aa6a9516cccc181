#pragma once

#include "tests/support/LoopbackListener.h"
#include "tests/support/TemporaryDirectory.h"

#include <openssl/ssl.h>

#include <memory>

/// Puts TLS in front of a server on a loopback port, with a self-signed certificate for "localhost".
class TlsProxy {
public:
    explicit TlsProxy(int serverPort);
    ~TlsProxy();

    int port() const { return m_listener.port(); }
    /// Makes the certificate the system's one authority, for as long as the proxy lives.
    void beTrusted() const;

private:
    void relay(int client) const;

    int m_serverPort;
    TemporaryDirectory m_directory;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    LoopbackListener m_listener{[this](LoopbackListener::Connection& connection) { relay(connection.socket()); }};
};
