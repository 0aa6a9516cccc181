#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

/// The sockets under the scripted servers: listens on a free loopback port, and serves one connection after another
/// on a thread of its own until it is destroyed.
class LoopbackListener {
public:
    class Connection {
    public:
        Connection(int socket, int stopSignal) : m_socket(socket), m_stopSignal(stopSignal) {}

        /// Each waits for its bytes, and gives false when the client has hung up or the listener is stopping.
        bool read(std::string& bytes, std::size_t count);
        bool readHttpHead(std::string& head);

        void write(std::string_view bytes) const;
        void hangUp() const;
        int socket() const { return m_socket; }

    private:
        bool receiveMore();

        int m_socket;
        int m_stopSignal;
        std::string m_unread;
    };

    explicit LoopbackListener(std::function<void(Connection&)> serve);
    ~LoopbackListener();

    int port() const { return m_port; }

private:
    int m_socket;
    int m_stopSignal;
    int m_port = 0;
    std::thread m_thread;
};
