/*
 * Takes clients on a loopback port one at a time and hands each to the `serve` callback as a
 * buffered `Connection`. The wait for a client and the wait for its bytes both go through
 * `waitToRead`, which also watches the stop signal. That signal is raised once and never read
 * back, so it stays raised and ends each later wait too.
 */
#include "tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace {

int checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "loopback server");
    return result;
}

/// False when the stop came first.
bool waitToRead(int socket, int stopSignal) {
    pollfd watched[] = {{stopSignal, POLLIN, 0}, {socket, POLLIN, 0}};
    // A signal handler can interrupt the poll, which then simply starts again.
    while (poll(watched, std::size(watched), -1) < 0 && errno == EINTR) {
    }
    return watched[0].revents == 0;
}

} // namespace

bool LoopbackListener::Connection::read(std::string& bytes, std::size_t count) {
    while (m_unread.size() < count) {
        if (!receiveMore()) return false;
    }
    // Bytes beyond the count stay for the next read: if a head of 120 bytes arrives together with
    // 30 of the body, those 30 are still in `m_unread` afterwards.
    bytes = m_unread.substr(0, count);
    m_unread.erase(0, count);
    return true;
}

bool LoopbackListener::Connection::readHttpHead(std::string& head) {
    constexpr std::string_view BlankLine = "\r\n\r\n";
    while (m_unread.find(BlankLine) == std::string::npos) {
        if (!receiveMore()) return false;
    }
    return read(head, m_unread.find(BlankLine) + BlankLine.size());
}

void LoopbackListener::Connection::write(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end the
    // whole test process.
    send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void LoopbackListener::Connection::hangUp() const {
    // Shuts down but does not close: the serving thread may still be waiting on this descriptor,
    // and closes it itself once `serve` returns.
    shutdown(m_socket, SHUT_RDWR);
}

bool LoopbackListener::Connection::receiveMore() {
    if (!waitToRead(m_socket, m_stopSignal)) return false;
    char buffer[4096];
    const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
    if (count > 0) m_unread.append(buffer, static_cast<std::size_t>(count));
    return count > 0;
}

LoopbackListener::LoopbackListener(std::function<void(Connection&)> serve)
    : m_socket(checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))),
      m_stopSignal(checked(eventfd(0, EFD_CLOEXEC))) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const int on = 1;
    checked(setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
    checked(bind(m_socket, reinterpret_cast<sockaddr*>(&address), length));
    checked(listen(m_socket, SOMAXCONN));
    // The port was left at zero, so the system chose a free one at `bind`; this asks which.
    checked(getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length));
    m_port = ntohs(address.sin_port);

    m_thread = std::thread([this, serve = std::move(serve)] {
        while (waitToRead(m_socket, m_stopSignal)) {
            const int client = accept(m_socket, nullptr, nullptr);
            if (client < 0) continue;
            Connection connection(client, m_stopSignal);
            serve(connection);
            close(client);
        }
    });
}

LoopbackListener::~LoopbackListener() {
    eventfd_write(m_stopSignal, 1);
    // The thread uses both descriptors until it has ended, so they are closed only after the join.
    m_thread.join();
    close(m_socket);
    close(m_stopSignal);
}
