#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class WebSocket;

enum class WebSocketError { BadAddress = 1, ConnectionFailed = 2, HandshakeFailed = 3, ProtocolViolated = 4 };

/// Hears what happens to a `WebSocket`, on the main thread. Any callback may close or destroy the socket.
class WebSocketListener {
public:
    virtual ~WebSocketListener() = default;

    virtual void onOpen(WebSocket*) {}
    /// One whole message.
    virtual void onMessage(WebSocket*, std::string_view /*bytes*/) {}
    /// The last event of every connection, however it ended.
    virtual void onClose(WebSocket*) {}
    /// Followed by `onClose`. A server that merely goes away is no error.
    virtual void onError(WebSocket*, WebSocketError) {}
};

/// One connection to a "ws://" or "wss://" address, which starts opening when it is made and works on a thread of its
/// own. No callback comes from inside a call to the socket, and none after its destruction.
class WebSocket {
public:
    WebSocket(const std::string& url, WebSocketListener& listener);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Sends one binary message. It waits for the socket to open, and is dropped once the socket is closing.
    void send(std::string_view bytes);
    /// Says goodbye after the messages already sent; only `onClose` follows. Safe at any time, also twice.
    void close();

    /// For stepped runs: blocks until every socket has opened or closed as asked, its server has read all that was
    /// sent, and all that the server has sent waits in the `MainThread` queue. A server that does not answer within a
    /// few seconds is not waited for again until it does.
    static void settleAll();

private:
    class Connection;

    std::shared_ptr<Connection> m_connection;
};

} // namespace engine
