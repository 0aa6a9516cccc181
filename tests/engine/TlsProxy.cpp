/*
 * Puts a TLS endpoint in front of a plain server and relays the decrypted bytes both ways. The
 * constructor makes a new certificate and key in a temporary directory and loads them into the
 * OpenSSL context; the listener then passes connections to relay, which connects to the server
 * only after the handshake and runs until one side ends. Trust is granted through the process
 * environment, which the destructor clears.
 */
#include "tests/engine/TlsProxy.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr const char* Certificate = "certificate.pem";
constexpr const char* Key = "key.pem";

int connectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return connection;
}

/// Passes on what one side has sent; false when it has hung up.
bool passOn(SSL* client, int server) {
    pollfd sides[] = {{SSL_get_fd(client), POLLIN, 0}, {server, POLLIN, 0}};
    poll(sides, std::size(sides), -1);
    char bytes[SSL3_RT_MAX_PLAIN_LENGTH]; // a whole record, so that none of it waits where poll cannot see it
    // Hang-ups and errors count as events too: the read then returns 0 or less and ends the relay.
    // If both sides are ready, the client goes first and the server's bytes wait for the next
    // call.
    if (sides[0].revents) {
        const int count = SSL_read(client, bytes, sizeof bytes);
        return count > 0 && write(server, bytes, count) == count;
    }
    const ssize_t count = read(server, bytes, sizeof bytes);
    return count > 0 && SSL_write(client, bytes, static_cast<int>(count)) == count;
}

} // namespace

TlsProxy::TlsProxy(int serverPort) : m_serverPort(serverPort) {
    std::signal(SIGPIPE, SIG_IGN); // OpenSSL may write to a client that has gone
    const std::string certificate = m_directory.path() + Certificate, key = m_directory.path() + Key;
    // With -nodes the key has no passphrase, so loading it never stops to ask for one.
    const std::string command = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -out '" + certificate +
                                "' -keyout '" + key + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    SSL_CTX_use_certificate_file(m_context.get(), certificate.c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(m_context.get(), key.c_str(), SSL_FILETYPE_PEM);
}

TlsProxy::~TlsProxy() {
    unsetenv("SSL_CERT_FILE");
}

void TlsProxy::beTrusted() const {
    // OpenSSL consults this variable when a context loads its default authorities, so call this
    // before the client does that.
    setenv("SSL_CERT_FILE", (m_directory.path() + Certificate).c_str(), true);
}

void TlsProxy::relay(int client) const {
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(m_context.get()), SSL_free);
    SSL_set_fd(tls.get(), client);
    // A client that refuses the certificate ends here, before the server sees any connection.
    if (SSL_accept(tls.get()) != 1) return;
    const int server = connectTo(m_serverPort);
    while (passOn(tls.get(), server)) {
    }
    close(server);
}
