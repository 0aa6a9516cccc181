#include "server/net/Listener.h"

#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <set>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "server/Parsing.h"
#include "server/net/BattleSocket.h"
#include "server/net/Forwarding.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;
using namespace std::chrono_literals;

constexpr std::size_t LargestBody = 16 * 1024;
constexpr std::size_t LargestBattleMessage = 1024;
constexpr std::size_t LongestBattleQueue = 4096;
/// The game holds a few connections at a time, and a few players behind one router a few each: this is far above
/// them all, and keeps one peer that opens connections without end from taking every one the server can hold. Behind a
/// trusted proxy it holds for each player's address, and the proxy's own connections are not counted.
constexpr int MostConnectionsPerAddress = 64;
constexpr auto IdleLimit = 60s;
constexpr auto TickInterval = 50ms;
constexpr auto FlushLimit = 1s;
constexpr const char* BattlePath = "/battle";

struct Shared {
    Listener::Handlers handlers;
    std::atomic<std::size_t> unsentMessages = 0;
    std::map<asio::ip::address, int> openConnections; ///< by the player's address, on the listener's thread
    std::set<asio::ip::address> trustedProxies;
};

/// Counts one connection against a player's address for as long as it is held, by whichever session holds it.
class AddressSlot {
public:
    /// Nothing when the address holds all the connections it may.
    static std::optional<AddressSlot> take(Shared& shared, const asio::ip::address& address) {
        const auto open = shared.openConnections.find(address);
        if (open != shared.openConnections.end() && open->second >= MostConnectionsPerAddress) return std::nullopt;
        return AddressSlot(shared, address);
    }

    AddressSlot(AddressSlot&& other) noexcept
        : m_shared(std::exchange(other.m_shared, nullptr)), m_address(other.m_address) {}
    AddressSlot& operator=(AddressSlot&&) = delete;

    ~AddressSlot() {
        if (!m_shared) return;
        const auto open = m_shared->openConnections.find(m_address);
        if (--open->second == 0) m_shared->openConnections.erase(open);
    }

private:
    AddressSlot(Shared& shared, const asio::ip::address& address) : m_shared(&shared), m_address(address) {
        ++shared.openConnections[address];
    }

    Shared* m_shared;
    asio::ip::address m_address;
};

/// Like every session here, it is owned by its pending operations and ends with the last of them.
class BattleSession final : public BattleSocket, public std::enable_shared_from_this<BattleSession> {
public:
    BattleSession(Tcp::socket socket, Shared& shared, std::optional<AddressSlot> slot)
        : m_stream(std::move(socket)), m_shared(shared), m_slot(std::move(slot)) {}

    void accept(const http::request<http::string_body>& request) {
        m_stream.binary(true);
        m_stream.read_message_max(LargestBattleMessage);
        m_stream.set_option(websocket::stream_base::timeout{IdleLimit, IdleLimit, true});
        m_stream.async_accept(request, [this, self = shared_from_this()](Error error) {
            if (error) return;
            handle([&](BattleHandler& handler) { handler.onOpen(*this); });
            carryOn();
        });
    }

    void send(std::string message) override {
        if (m_state != State::Open) return;
        if (m_queue.size() >= LongestBattleQueue) return cutOff();
        m_queue.push_back(std::move(message));
        ++m_shared.unsentMessages;
        carryOn();
    }

    void close() override {
        if (m_state != State::Open) return;
        m_state = State::Closing;
        carryOn();
    }

private:
    enum class State { Open, Closing, CloseSent, Ended };

    /// Reading waits for the queue to empty. That keeps a peer from piling up answers, and it puts the pong of a ping
    /// behind the answers to all earlier messages, which a stepped game relies on.
    void carryOn() {
        if (m_writing || m_state == State::Ended) return;
        if (!m_queue.empty()) return write();
        if (m_state == State::Closing) {
            m_state = State::CloseSent;
            m_stream.async_close(websocket::close_code::normal, [this, self = shared_from_this()](Error) { end(); });
        } else if (m_state == State::Open && !m_reading) {
            read();
        }
    }

    void write() {
        m_writing = true;
        m_stream.async_write(asio::buffer(m_queue.front()),
                             [this, self = shared_from_this()](Error error, std::size_t) {
                                 m_writing = false;
                                 const std::size_t done = error || m_state == State::Ended ? m_queue.size() : 1;
                                 m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(done));
                                 m_shared.unsentMessages -= done;
                                 error ? end() : carryOn();
                             });
    }

    void read() {
        m_reading = true;
        m_stream.async_read(m_buffer, [this, self = shared_from_this()](Error error, std::size_t) {
            if (error) return end();
            const std::string message = beast::buffers_to_string(m_buffer.data());
            m_buffer.clear();
            if (m_state == State::Open && m_stream.got_binary())
                handle([&](BattleHandler& handler) { handler.onMessage(*this, message); });
            m_reading = false;
            carryOn();
        });
    }

    /// A failure costs this connection only.
    void handle(const std::function<void(BattleHandler&)>& event) {
        try {
            event(*m_shared.handlers.battle);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "server: an online battle failed: {}\n", failure.what());
            close();
        }
    }

    /// Makes whatever is pending fail, which leads to `end`.
    void cutOff() {
        Error ignored;
        m_stream.next_layer().close(ignored);
    }

    void end() {
        if (std::exchange(m_state, State::Ended) == State::Ended) return;
        cutOff();
        handle([&](BattleHandler& handler) { handler.onClose(*this); });
    }

    websocket::stream<Tcp::socket, false> m_stream;
    Shared& m_shared;
    std::optional<AddressSlot> m_slot; ///< none for a trusted proxy's own connection
    beast::flat_buffer m_buffer;
    std::deque<std::string> m_queue;
    State m_state = State::Open;
    bool m_reading = false;
    bool m_writing = false;
};

using Message = http::request<http::string_body>;

/// Every field of that name, in the order they came.
std::vector<std::string_view> fieldsOf(const Message& message, std::string_view name) {
    std::vector<std::string_view> fields;
    for (const auto& [begin, end] = message.equal_range(name); const auto& field : std::ranges::subrange(begin, end))
        fields.push_back(field.value());
    return fields;
}

/// The last field of that name, which a proxy that appends its own puts behind the player's.
std::string_view lastFieldOf(const Message& message, std::string_view name) {
    const std::vector<std::string_view> fields = fieldsOf(message, name);
    return fields.empty() ? std::string_view() : fields.back();
}

/// A trusted proxy says how the player reached it; anybody else is taken at his word only for the "Host" header.
HttpRequest toRequest(Message& message, bool isFromProxy) {
    const std::string target(message.target());
    const std::size_t question = target.find('?');
    HttpRequest request{.method = std::string(message.method_string()),
                        .path = target.substr(0, question),
                        .query = question == std::string::npos ? "" : target.substr(question + 1),
                        .host = std::string(message[http::field::host]),
                        .loginKey = std::string(message["x-key"]),
                        .body = std::move(message.body())};
    if (!isFromProxy) return request;
    if (const auto scheme = forwarding::scheme(lastFieldOf(message, "x-forwarded-proto"))) request.scheme = *scheme;
    if (const std::string_view host = lastFieldOf(message, "x-forwarded-host"); forwarding::isPlainHost(host))
        request.host = host;
    return request;
}

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    /// A trusted proxy's connection carries one player's request after another's, so it comes without a slot, and
    /// each request takes one for its player.
    HttpSession(Tcp::socket socket, Shared& shared, std::optional<AddressSlot> slot)
        : m_stream(std::move(socket)), m_shared(shared), m_slot(std::move(slot)), m_isFromProxy(!m_slot) {}

    void read() {
        if (m_isFromProxy) m_slot.reset();
        m_parser.emplace().body_limit(LargestBody);
        m_stream.expires_after(IdleLimit);
        http::async_read(m_stream, m_buffer, *m_parser, [this, self = shared_from_this()](Error error, std::size_t) {
            error ? refuse(error) : serve();
        });
    }

private:
    void serve() {
        auto& message = m_parser->get();
        if (m_isFromProxy && !takeForwardedSlot(message))
            return write(HttpResponse::error(HttpStatus::Unavailable), false);
        if (m_shared.handlers.battle && websocket::is_upgrade(message) && message.target() == BattlePath)
            return std::make_shared<BattleSession>(m_stream.release_socket(), m_shared, std::move(m_slot))
                ->accept(message);
        write(m_shared.handlers.http(toRequest(message, m_isFromProxy)), message.keep_alive());
    }

    /// False when the player holds all the connections he may. A request that names no player is the proxy's own.
    bool takeForwardedSlot(const Message& message) {
        const auto player = forwarding::playerAddress(fieldsOf(message, "x-forwarded-for"));
        if (!player) return true;
        std::optional<AddressSlot> slot = AddressSlot::take(m_shared, *player);
        if (slot) m_slot.emplace(std::move(*slot));
        return slot.has_value();
    }

    void refuse(Error error) {
        const bool isHttpError = error.category() == make_error_code(http::error::bad_method).category();
        if (!isHttpError || error == http::error::end_of_stream) return;
        const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
        write(HttpResponse::error(tooLarge ? HttpStatus::TooLarge : HttpStatus::BadRequest), false);
    }

    void write(HttpResponse response, bool keepAlive) {
        m_response = {};
        m_response.result(static_cast<unsigned>(response.status));
        m_response.set(http::field::content_type, response.contentType);
        m_response.keep_alive(keepAlive && !response.cutShort);
        m_response.content_length(response.body.size() + (response.cutShort ? 1 : 0));
        m_response.body() = std::move(response.body);
        m_stream.expires_after(IdleLimit);
        http::async_write(m_stream, m_response, [this, self = shared_from_this()](Error error, std::size_t) {
            if (error) return;
            if (m_response.keep_alive()) return read();
            m_stream.socket().shutdown(Tcp::socket::shutdown_send, error);
            drain();
        });
    }

    /// Closing with unread input would reset the connection, and the peer might never see the answer.
    void drain() {
        m_buffer.clear();
        m_stream.async_read_some(m_buffer.prepare(LargestBody),
                                 [this, self = shared_from_this()](Error error, std::size_t) {
                                     if (!error) drain();
                                 });
    }

    beast::tcp_stream m_stream;
    Shared& m_shared;
    std::optional<AddressSlot> m_slot; ///< until a battle session takes the connection over
    const bool m_isFromProxy;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    http::response<http::string_body> m_response;
};

} // namespace

class Listener::Port {
public:
    Port(const std::string& address, const std::vector<std::string>& trustedProxies, Handlers handlers)
        : shared{std::move(handlers)} {
        trust(trustedProxies);
        bind(address);
        accept();
        tick();
        m_thread = std::thread([this] { run(); });
    }

    ~Port() {
        context.stop();
        m_thread.join();
    }

    Shared shared;
    asio::io_context context{1};
    std::string url;

private:
    void trust(const std::vector<std::string>& proxies) {
        for (const std::string& proxy : proxies) {
            Error error;
            const asio::ip::address address = asio::ip::make_address(proxy, error);
            if (error)
                throw std::runtime_error(
                    fmt::format("Cannot trust the proxy \"{}\": it must be an IPv4 or IPv6 address.", proxy));
            shared.trustedProxies.insert(forwarding::unmapped(address));
        }
    }

    void bind(const std::string& address) {
        const std::size_t colon = address.rfind(':');
        const std::string port = address.substr(colon + 1);
        if (colon == 0 || colon == std::string::npos || !parseInteger<std::uint16_t>(port))
            throw std::runtime_error(fmt::format("Cannot listen on \"{}\": it must be HOST:PORT.", address));
        const std::string host = address.substr(0, colon);
        const bool isBracketed = host.starts_with('[') && host.ends_with(']');
        try {
            const Tcp::endpoint endpoint =
                *Tcp::resolver(context).resolve(isBracketed ? host.substr(1, host.size() - 2) : host, port).begin();
            m_acceptor = Tcp::acceptor(context, endpoint);
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(fmt::format("Cannot listen on {}: {}.", address, error.code().message()));
        }
        url = fmt::format("http://{}:{}", host, m_acceptor.local_endpoint().port());
    }

    void accept() {
        m_accepting = true;
        m_acceptor.async_accept([this](Error error, Tcp::socket socket) {
            m_accepting = false;
            if (error)
                return; // out of file descriptors, most likely: the next tick tries
                        // again
            accept();
            const asio::ip::address peer = forwarding::unmapped(socket.remote_endpoint(error).address());
            const bool isProxy = !error && shared.trustedProxies.contains(peer);
            std::optional<AddressSlot> slot = error || isProxy ? std::nullopt : AddressSlot::take(shared, peer);
            if (!slot && !isProxy) {
                socket.close(error); // at once, so that it holds nothing
                return;
            }
            socket.set_option(Tcp::no_delay(true), error);
            std::make_shared<HttpSession>(std::move(socket), shared, std::move(slot))->read();
        });
    }

    void tick() {
        m_timer.expires_after(TickInterval);
        m_timer.async_wait([this](Error) {
            tick();
            if (!m_accepting) accept();
            if (shared.handlers.tick) shared.handlers.tick();
        });
    }

    void run() {
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& failure) {
                fmt::print(stderr, "server: {}\n", failure.what());
            }
        }
    }

    Tcp::acceptor m_acceptor{context};
    asio::steady_timer m_timer{context};
    bool m_accepting = false;
    std::thread m_thread;
};

Listener::Listener(const std::string& address, const std::vector<std::string>& trustedProxies, Handlers handlers)
    : m_port(std::make_unique<Port>(address, trustedProxies, std::move(handlers))) {}

Listener::~Listener() = default;

const std::string& Listener::url() const {
    return m_port->url;
}

void Listener::call(const std::function<void()>& work) {
    std::packaged_task<void()> task(std::ref(work));
    std::future<void> done = task.get_future();
    asio::post(m_port->context, [task = std::move(task)]() mutable { task(); });
    done.get();
}

void Listener::flush() const {
    const auto limit = std::chrono::steady_clock::now() + FlushLimit;
    while (m_port->shared.unsentMessages > 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(100us);
}

} // namespace server
