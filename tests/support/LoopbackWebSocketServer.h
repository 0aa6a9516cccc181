#pragma once

#include "tests/support/LoopbackListener.h"

#include <mutex>
#include <vector>

/// A WebSocket server on a free loopback port that the test speaks for, frame by frame, to one client at a time.
/// It answers pings and goodbyes itself, so after an `EngineTest::step` both sides have all that the other sent.
class LoopbackWebSocketServer {
public:
    enum class Opcode { Continuation = 0, Binary = 2, Reserved = 3, Close = 8, Ping = 9, Pong = 10 };

    /// Is given each message, on the server's thread.
    using Handler = std::function<void(const std::string& message)>;

    explicit LoopbackWebSocketServer(Handler handler = {}) : m_handler(std::move(handler)) {}

    int port() const { return m_listener.port(); }
    std::string url(const std::string& path = "/") const;

    /// These do nothing while no client is connected.
    void send(std::string_view message) { sendFrame(Opcode::Binary, message); }
    void sendFrame(Opcode opcode, std::string_view payload, bool final = true);
    void hangUp();

    bool isConnected() const;
    /// The messages of all clients so far.
    std::vector<std::string> received() const;

private:
    void serve(LoopbackListener::Connection& connection);
    void readMessages(LoopbackListener::Connection& connection);

    Handler m_handler;
    mutable std::recursive_mutex m_mutex;
    LoopbackListener::Connection* m_client = nullptr;
    std::vector<std::string> m_received;
    LoopbackListener m_listener{[this](LoopbackListener::Connection& connection) { serve(connection); }};
};
