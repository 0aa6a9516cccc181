/*
 * Speaks to the server over a bare blocking socket, so that tests can send broken or unfinished
 * requests as well. exchange() builds on send() and receive(): it reads the header first and then
 * as many body bytes as the header announces. The socket lives as long as the object.
 */
#include "tests/server/Connection.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

Connection::Connection(const std::string& url, const std::string& from)
    : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A server that stays silent makes a read fail after 20 seconds instead of hanging the test.
    const timeval patience{.tv_sec = 20};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Port 0 lets the system pick a free source port; only the source address matters.
    sockaddr_in source{AF_INET, 0, {}};
    EXPECT_EQ(inet_pton(AF_INET, from.c_str(), &source.sin_addr), 1) << from;
    EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
    // The URL must name a port after its last colon. Its host is ignored, as the connection goes
    // to the loopback interface.
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << url;
}

Connection::~Connection() {
    close(m_socket);
}

void Connection::send(const std::string& bytes) {
    ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Connection::receive(std::size_t count) {
    std::string bytes(count, '\0');
    // MSG_WAITALL waits for the full count. An error gives -1, which ends up as an empty string.
    const ssize_t received = count == 0 ? 0 : recv(m_socket, bytes.data(), count, MSG_WAITALL);
    bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
    return bytes;
}

bool Connection::isClosedWithin(int milliseconds) {
    pollfd watched{.fd = m_socket, .events = POLLIN | POLLRDHUP};
    if (poll(&watched, 1, milliseconds) != 1) return false;
    char byte = 0;
    // Data waiting to be read also wakes poll(). Peeking tells it from a close without taking the
    // byte away.
    return recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

Connection::Reply Connection::exchange(const std::string& request) {
    send(request);
    std::string head;
    // Reads byte by byte, so that nothing after the header is swallowed.
    while (!head.ends_with("\r\n\r\n")) {
        const std::string byte = receive(1);
        if (byte.empty()) return {};
        head += byte;
    }
    const std::string lengthField = "Content-Length: ";
    const std::size_t at = head.find(lengthField);
    const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + lengthField.size()));
    const std::string body = receive(length);
    // A body cut short counts as no answer, with status -1.
    if (body.size() < length) return {};
    // From "HTTP/1.1 200 OK" this parses " 200 OK", which gives 200.
    return {std::stoi(head.substr(head.find(' '))), body};
}

Connection::Reply Connection::openBattleSocket(const std::string& headers) {
    return exchange("GET /battle HTTP/1.1\r\nHost: harbour\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n" +
                    headers + "\r\n");
}
