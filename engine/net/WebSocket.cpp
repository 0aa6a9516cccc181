/*
 * Runs each connection on a thread and `io_context` of its own. Calls from the main thread are
 * posted to that context, and events travel back through the `MainThread` queue. Opening goes
 * through lookup, connecting, securing for wss and handshake; then a read loop and a write queue
 * run side by side until `end` closes the socket. Settling sends pings through the same write
 * queue and waits on counters and flags that both threads share under one mutex.
 */
#include "engine/net/WebSocket.h"

#include "engine/core/MainThread.h"
#include "engine/net/ClientStream.h"
#include "engine/net/Url.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

namespace {

constexpr size_t MaxMessageBytes = 1 << 20;
constexpr auto GoodbyeTime = std::chrono::seconds(2);
constexpr auto SettleTime = std::chrono::seconds(5);

/// A pong may overtake a message that the server is about to write, so one quiet round trip proves too little.
constexpr int QuietRoundTrips = 2;

/// Every live connection; main thread only. Never destroyed: a socket may belong to a static object.
std::vector<WebSocket*>& liveSockets() {
    static auto& sockets = *new std::vector<WebSocket*>;
    return sockets;
}

bool isSecure(const Url& url) {
    return url.scheme == "wss";
}

} // namespace

/// The socket's state. Only the network thread touches the stream; the main thread posts to it and is posted to.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(WebSocket& socket, WebSocketListener& listener) : m_socket(&socket), m_listener(listener) {}

    void start(const std::string& url) {
        // Posted before the thread starts, since `run` returns at once when it finds no work.
        // Handlers may hold a bare `this` because `stop` joins the thread before the connection is
        // released.
        asio::post(m_io, [this, url] { resolve(url); });
        m_thread = std::thread([this] { m_io.run(); });
    }

    void stop() {
        // Events still waiting in the main thread's queue find no socket and are dropped. When a
        // callback itself destroys the socket, the pointer locked in `deliver` keeps this object
        // alive until that callback returns.
        m_socket = nullptr;
        m_io.stop();
        m_thread.join();
    }

    void send(std::string_view bytes) { enqueue({Outgoing::Message, std::string(bytes)}); }

    void close() {
        // The goodbye goes in before the flag is set, as `enqueue` drops everything after it; a
        // second call therefore does nothing.
        enqueue({Outgoing::Goodbye, {}});
        m_closeAsked = true;
    }

    /// Pings, and waits for the pong or for the end of the connection. True when nothing else arrived since the last
    /// time.
    bool roundTrip() {
        std::unique_lock lock(m_progressMutex);
        // After a close, `enqueue` drops the pings too, so then only the end of the connection
        // counts as an answer.
        const auto answered = [this] { return m_ended || (!m_closeAsked && m_pongs == m_pings); };
        // A server that let one wait run out counts as quiet, without another wait, until its pong
        // comes or its connection ends.
        if (m_stalled && !answered()) return true;

        enqueue({Outgoing::Ping, std::to_string(++m_pings)});
        m_stalled = !m_progress.wait_for(lock, SettleTime, answered);
        return !std::exchange(m_reported, false);
    }

private:
    enum class State { Opening, Open, Ended };

    struct Outgoing {
        enum Kind { Message, Ping, Goodbye } kind;
        std::string bytes;
    };

    void enqueue(Outgoing outgoing) {
        if (m_closeAsked) return;
        asio::post(m_io, [this, outgoing = std::move(outgoing)]() mutable {
            if (m_state == State::Ended) return;
            if (outgoing.kind == Outgoing::Goodbye) {
                // Before the handshake no close frame can be sent, so the connection just ends and
                // the messages still queued go with it.
                if (m_state == State::Opening) return end();
                m_goodbyeTimer.expires_after(GoodbyeTime);
                m_goodbyeTimer.async_wait([this](ErrorCode) { end(); });
            }
            m_outbox.push_back(std::move(outgoing));
            // One write runs at a time: with more entries waiting, the handler of the current
            // write takes up the next. While opening, `writeNext` does nothing, and the
            // handshake's handler starts the queue instead.
            if (m_outbox.size() == 1) writeNext();
        });
    }

    void resolve(const std::string& address) {
        const std::optional<Url> url = Url::parse(address);
        if (!url || (url->scheme != "ws" && !isSecure(*url))) return fail(WebSocketError::BadAddress);
        const std::string usualPort = isSecure(*url) ? "443" : "80";
        m_resolver.async_resolve(url->host, url->port.empty() ? usualPort : url->port,
                                 [this, url](ErrorCode error, const tcp::resolver::results_type& endpoints) {
                                     if (error) return fail(WebSocketError::ConnectionFailed);
                                     if (m_state != State::Ended) connect(endpoints, *url);
                                 });
    }

    void connect(const tcp::resolver::results_type& endpoints, const Url& url) {
        asio::async_connect(tcpSocket(), endpoints, [this, url](ErrorCode error, const tcp::endpoint&) {
            if (error) return fail(WebSocketError::ConnectionFailed);
            tcpSocket().set_option(tcp::no_delay(true), error);
            isSecure(url) ? secure(url) : shakeHands(url);
        });
    }

    void secure(const Url& url) {
        m_stream.next_layer().secure(url.host, [this, url](ErrorCode error) {
            error ? fail(WebSocketError::HandshakeFailed) : shakeHands(url);
        });
    }

    void shakeHands(const Url& url) {
        m_stream.binary(true);
        m_stream.read_message_max(MaxMessageBytes);
        m_stream.control_callback([this](websocket::frame_type type, boost::beast::string_view payload) {
            // Pings count up from 1 and carry their number as payload. With `m_pongs` at 2, only a
            // pong carrying 3 raises it to 3; a repeated or unasked one adds 0.
            if (type == websocket::frame_type::pong) noteProgress([&] { m_pongs += payload == nextPong(); });
        });

        const std::string host = url.host.find(':') == std::string::npos ? url.host : "[" + url.host + "]";
        m_stream.async_handshake(url.port.empty() ? host : host + ":" + url.port, url.target, [this](ErrorCode error) {
            if (error || m_state == State::Ended) return fail(WebSocketError::HandshakeFailed);
            m_state = State::Open;
            report([this] { m_listener.onOpen(m_socket); });
            readNext();
            writeNext();
        });
    }

    void readNext() {
        m_stream.async_read(m_incoming, [this](ErrorCode error, size_t size) {
            if (error == websocket::condition::protocol_violation || error == websocket::error::message_too_big) {
                return fail(WebSocketError::ProtocolViolated);
            }
            if (error || m_state == State::Ended) return end();
            // Copied, because the event runs later on the main thread while the buffer already
            // takes the next message.
            std::string bytes(static_cast<const char*>(m_incoming.data().data()), size);
            m_incoming.clear();
            report([this, bytes = std::move(bytes)] { m_listener.onMessage(m_socket, bytes); });
            readNext();
        });
    }

    void writeNext() {
        if (m_state != State::Open || m_outbox.empty()) return;
        // A failed write is left for the reader to notice, after the messages that are still on their way.
        const auto written = [this](ErrorCode error, size_t = 0) {
            if (error) return;
            m_outbox.pop_front();
            writeNext();
        };
        // The entry stays in the queue until its write is done, for the write only borrows the
        // bytes. Pushing to the back of a deque moves no element.
        const Outgoing& next = m_outbox.front();
        switch (next.kind) {
        case Outgoing::Message: return m_stream.async_write(asio::buffer(next.bytes), written);
        case Outgoing::Ping: return m_stream.async_ping(next.bytes.c_str(), written);
        case Outgoing::Goodbye: return m_stream.async_close(websocket::close_code::normal, written);
        }
    }

    void fail(WebSocketError error) {
        if (m_state != State::Ended) report([this, error] { m_listener.onError(m_socket, error); });
        end();
    }

    void end() {
        // Timer, reader and failures can all lead here, and closing the socket makes pending
        // handlers call again; only the first call acts.
        if (std::exchange(m_state, State::Ended) == State::Ended) return;
        ErrorCode ignored;
        tcpSocket().close(ignored);
        m_resolver.cancel();
        deliver([this] { m_listener.onClose(m_socket); });
        // Set after the event is queued, so that a settling main thread that sees the end also
        // finds `onClose` waiting.
        noteProgress([this] { m_ended = true; });
    }

    /// Tells the listener, unless it has asked for the close by then.
    void report(std::function<void()> event) {
        deliver([this, event = std::move(event)] {
            if (!m_closeAsked) event();
        });
    }

    void deliver(std::function<void()> event) {
        MainThread::post([weak = weak_from_this(), event = std::move(event)] {
            if (const auto self = weak.lock(); self && self->m_socket) event();
        });
        noteProgress([this] { m_reported = true; });
    }

    void noteProgress(const std::function<void()>& change) {
        const std::lock_guard lock(m_progressMutex);
        change();
        m_progress.notify_one();
    }

    tcp::socket& tcpSocket() { return m_stream.next_layer().next_layer(); }
    std::string nextPong() const { return std::to_string(m_pongs + 1); }

    // Main thread.
    WebSocket* m_socket;
    WebSocketListener& m_listener;
    bool m_closeAsked = false;
    bool m_stalled = false;
    int m_pings = 0;
    std::thread m_thread;

    // Network thread.
    asio::io_context m_io;
    // Built on `m_io`, as are the stream and the timer, so they stay below it: members are made in
    // order of declaration and destroyed in reverse.
    tcp::resolver m_resolver{m_io};
    websocket::stream<ClientStream, false> m_stream{m_io};
    asio::steady_timer m_goodbyeTimer{m_io};
    boost::beast::flat_buffer m_incoming;
    std::deque<Outgoing> m_outbox;
    State m_state = State::Opening;

    // Both, for settling.
    std::mutex m_progressMutex;
    std::condition_variable m_progress;
    int m_pongs = 0;
    bool m_reported = false;
    bool m_ended = false;
};

WebSocket::WebSocket(const std::string& url, WebSocketListener& listener)
    : m_connection(std::make_shared<Connection>(*this, listener)) {
    // Started only after `make_shared` is done, because `weak_from_this` in `deliver` needs an
    // owner to exist.
    m_connection->start(url);
    liveSockets().push_back(this);
}

WebSocket::~WebSocket() {
    std::erase(liveSockets(), this);
    m_connection->stop();
}

void WebSocket::send(std::string_view bytes) {
    m_connection->send(bytes);
}

void WebSocket::close() {
    m_connection->close();
}

void WebSocket::settleAll() {
    // What one socket sent may make the server write to another, so all of them must be quiet together.
    for (int quiet = 0; quiet < QuietRoundTrips;) {
        // Counted before the sockets are asked, so that one busy socket undoes the round. Quiet,
        // busy, quiet, quiet takes the count through 1, 0, 1, 2 and ends the loop after four
        // rounds.
        ++quiet;
        for (WebSocket* socket : liveSockets()) {
            if (!socket->m_connection->roundTrip()) quiet = 0;
        }
    }
}

} // namespace engine
