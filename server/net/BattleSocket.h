#pragma once

#include <string>
#include <string_view>

namespace server {

/// One player's WebSocket at /battle. It lives from the handler's `onOpen` until its `onClose` returns. Neither
/// operation blocks or calls the handler, and both are harmless once the socket is closing.
class BattleSocket {
public:
    /// Queues one binary message. A peer that has stopped reading is cut off.
    virtual void send(std::string message) = 0;
    /// Closes after everything queued has gone out.
    virtual void close() = 0;

protected:
    ~BattleSocket() = default;
};

/// Hears what happens on the battle sockets, on the server's thread. Every `onOpen` is followed by exactly one
/// `onClose`, whoever ends the connection, unless the server stops first.
class BattleHandler {
public:
    virtual ~BattleHandler() = default;

    virtual void onOpen(BattleSocket& socket) = 0;
    /// One whole binary message. Text messages are ignored and pings are answered.
    virtual void onMessage(BattleSocket& socket, std::string_view message) = 0;
    virtual void onClose(BattleSocket& socket) = 0;
};

} // namespace server
