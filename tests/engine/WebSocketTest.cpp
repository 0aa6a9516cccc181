/*
 * Runs the engine's WebSocket against loopback servers and checks which events its listener gets,
 * in which order and in which step. The fixture is the listener: callbacks append a short text to
 * a list, and nextEvents takes one engine step and hands the list over. Tests therefore compare
 * whole batches, so a surplus or late event fails them as surely as a missing one.
 */
#include "engine/net/WebSocket.h"

#include "tests/engine/TlsProxy.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/LoopbackWebSocketServer.h"

using namespace engine;
using namespace std::string_literals;
using Opcode = LoopbackWebSocketServer::Opcode;

namespace {

using Texts = std::vector<std::string>;

class WebSocketTest : public EngineTest, public WebSocketListener {
protected:
    // Replaces the socket of an earlier connection, so a test can go through several addresses in
    // turn.
    void connect(const std::string& url) { socket = std::make_unique<WebSocket>(url, *this); }

    void open() {
        connect(server.url());
        ASSERT_EQ(nextEvents(), Texts{"open"});
    }

    Texts nextEvents() {
        step();
        // The exchange leaves an empty list behind, so each batch holds only what came since the
        // last call.
        return std::exchange(m_events, {});
    }

    void onOpen(WebSocket*) override { note("open"); }
    void onMessage(WebSocket*, std::string_view bytes) override { note(std::string(bytes)); }
    void onClose(WebSocket*) override { note("close"); }
    void onError(WebSocket*, WebSocketError error) override { note(errorEvent(error)); }

    static std::string errorEvent(WebSocketError error) { return "error " + std::to_string(static_cast<int>(error)); }

    LoopbackWebSocketServer server;
    std::unique_ptr<WebSocket> socket;
    // Runs inside the callback, right after the event is noted, which lets a test close or destroy
    // the socket while that socket is still calling its listener.
    std::function<void()> afterEachEvent = [] {};

private:
    void note(std::string event) {
        m_events.push_back(std::move(event));
        afterEachEvent();
    }

    Texts m_events;
};

TEST_F(WebSocketTest, SendsInOrderWhatWasGivenBeforeItOpenedAndBeforeItClosed) {
    connect(server.url());
    // The s suffix keeps the zero byte, so the message has six bytes; as a plain C string it would
    // end after "ea".
    socket->send("ea\0rly"s);
    EXPECT_EQ(nextEvents(), Texts{"open"});
    // A frame's first length field holds at most 125, so a single frame of 20000 bytes needs the
    // extended 16-bit length.
    socket->send(std::string(20000, 'x'));
    socket->close();
    socket->send("too late");
    socket->close();

    EXPECT_EQ(nextEvents(), Texts{"close"});
    EXPECT_EQ(server.received(), (Texts{"ea\0rly"s, std::string(20000, 'x')}));
    // The second close must not lead to a second event, even a step later.
    EXPECT_EQ(nextEvents(), Texts{});
}

TEST_F(WebSocketTest, DeliversWholeMessagesAllBeforeTheClose) {
    const std::function<void()> endings[] = {[&] { server.sendFrame(Opcode::Close, ""); }, [&] { server.hangUp(); }};
    for (const auto& end : endings) {
        open();
        // The false marks the frame as unfinished, so "in " has to wait for "pieces" and the two
        // arrive as one message.
        server.sendFrame(Opcode::Binary, "in ", false);
        server.sendFrame(Opcode::Continuation, "pieces");
        server.send("");
        server.send("last");
        end();
        EXPECT_EQ(nextEvents(), (Texts{"in pieces", "", "last", "close"}));
    }
}

TEST_F(WebSocketTest, ASteppedRunSeesEveryAnswerInTheNextStep) {
    // The lambda may name echo within its own initialiser because it runs only when a message
    // comes in.
    LoopbackWebSocketServer echo([&](const std::string& message) { echo.send(message); });
    connect(echo.url());
    nextEvents();
    for (int round = 0; round < 100; ++round) {
        socket->send(std::to_string(round));
        ASSERT_EQ(nextEvents(), Texts{std::to_string(round)});
    }
}

TEST_F(WebSocketTest, AFailureToOpenIsAnErrorAndThenTheClose) {
    const LoopbackHttpServer plain;
    const std::pair<std::string, WebSocketError> cases[] = {
        {"nonsense", WebSocketError::BadAddress},
        {plain.url(), WebSocketError::BadAddress},
        {"ws://127.0.0.1:1/", WebSocketError::ConnectionFailed},
        {"ws://127.0.0.1:" + std::to_string(plain.port()), WebSocketError::HandshakeFailed},
    };
    // Closes again from within the error and from within the close itself; the expected pair shows
    // that neither adds an event.
    afterEachEvent = [&] { socket->close(); };
    for (const auto& [url, error] : cases) {
        connect(url);
        EXPECT_EQ(nextEvents(), (Texts{errorEvent(error), "close"})) << url;
    }
}

TEST_F(WebSocketTest, SpeaksTlsOnlyToTheHostThatATrustedCertificateNames) {
    const TlsProxy proxy(server.port());
    const std::string port = std::to_string(proxy.port());
    // The untrusted attempt has to come first, since beTrusted holds until the proxy is gone. The
    // second attempt then fails for its host alone: the certificate names localhost, not
    // 127.0.0.1.
    const Texts refusal{errorEvent(WebSocketError::HandshakeFailed), "close"};
    connect("wss://localhost:" + port);
    EXPECT_EQ(nextEvents(), refusal);
    proxy.beTrusted();
    connect("wss://127.0.0.1:" + port);
    EXPECT_EQ(nextEvents(), refusal);

    connect("wss://localhost:" + port);
    socket->send("ahoy");
    EXPECT_EQ(nextEvents(), Texts{"open"});
    server.send("aye");
    EXPECT_EQ(nextEvents(), Texts{"aye"});
    socket->close();
    EXPECT_EQ(nextEvents(), Texts{"close"});
    EXPECT_EQ(server.received(), Texts{"ahoy"});
    socket.reset(); // the proxy waits for its client to go
}

TEST_F(WebSocketTest, ABadFrameIsAnError) {
    open();
    server.sendFrame(Opcode::Reserved, "?");
    EXPECT_EQ(nextEvents(), (Texts{errorEvent(WebSocketError::ProtocolViolated), "close"}));
}

TEST_F(WebSocketTest, ClosesWhileTheServerIsStillSilent) {
    LoopbackHttpServer silent;
    silent.answer("/battle?room=1", {.fault = LoopbackHttpServer::Fault::Stall});
    connect("ws://127.0.0.1:" + std::to_string(silent.port()) + "/battle?room=1");
    while (silent.requests().empty()) std::this_thread::yield();
    // The request has arrived but stays unanswered, so this close falls into the middle of the
    // handshake and must bring neither an open nor an error.
    socket->close();
    EXPECT_EQ(nextEvents(), Texts{"close"});
}

TEST_F(WebSocketTest, OnlyTheCloseFollowsAClosingCallback) {
    open();
    server.send("first");
    server.send("second");
    // Both messages are sent before the step. Closing during "first" drops "second", and the close
    // is reported one step later.
    afterEachEvent = [&] { socket->close(); };
    EXPECT_EQ(nextEvents(), Texts{"first"});
    EXPECT_EQ(nextEvents(), Texts{"close"});
}

TEST_F(WebSocketTest, NothingFollowsADestroyingCallback) {
    open();
    server.send("first");
    server.send("second");
    server.hangUp();
    // The socket goes away inside its own callback, so it must not touch its members after the
    // listener returns.
    afterEachEvent = [&] { socket.reset(); };
    EXPECT_EQ(nextEvents(), Texts{"first"});
    EXPECT_EQ(nextEvents(), Texts{});
}

} // namespace
