#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/net/Http.h"

namespace server {

class BattleHandler;

/// The server's port and its one thread. It speaks HTTP/1.1 and WebSocket with any number of peers at once, turns away
/// what is malformed or oversized, and calls its handlers one at a time, so that they need no locks.
class Listener {
public:
    struct Handlers {
        std::function<HttpResponse(const HttpRequest&)> http;
        BattleHandler* battle = nullptr; ///< takes the WebSockets at /battle; without one there is no such address
        std::function<void()> tick;      ///< called some twenty times a second
    };

    /// Starts listening at HOST:PORT, or throws a `std::runtime_error` that says why it cannot. A connection from one
    /// of the trusted proxies is counted against the player that each request names in its forwarded headers.
    Listener(const std::string& address, const std::vector<std::string>& trustedProxies, Handlers handlers);
    /// Ends the thread and drops every connection.
    ~Listener();

    const std::string& url() const;

    /// Runs `work` on the listener's thread and waits for it; an exception is passed on.
    void call(const std::function<void()>& work);

    /// Waits, for a second at most, until the battle sockets have sent all that is queued.
    void flush() const;

private:
    class Port;
    std::unique_ptr<Port> m_port;
};

} // namespace server
