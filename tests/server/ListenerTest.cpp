/*
 * Runs a real Listener on a loopback port with the test fixture itself as the battle handler. Raw
 * frames go in through a Connection, the handler's calls gather as strings in events, and the
 * tests compare both the bytes that come back and that record. The last test needs no socket and
 * moves a Clock by hand.
 */
#include <thread>

#include <gtest/gtest.h>

#include "server/Clock.h"
#include "server/net/BattleSocket.h"
#include "server/net/Listener.h"
#include "tests/server/Connection.h"

namespace {

using namespace server;
using namespace std::chrono_literals;
using namespace std::string_literals;

/// Answers each message three times; "bye" then closes, and "err" throws.
class BattleSocketTest : public testing::Test, public BattleHandler {
protected:
    // First bytes of WebSocket frames: 0x80 marks the final fragment and the low four bits give
    // the kind.
    static constexpr char Binary = '\x82', Text = '\x81', Close = '\x88', Ping = '\x89', Pong = '\x8a';

    void onOpen(BattleSocket&) override { events.push_back("open"); }
    void onClose(BattleSocket&) override { events.push_back("close"); }
    void onMessage(BattleSocket& socket, std::string_view message) override {
        events.emplace_back(message);
        if (message == "err") throw std::runtime_error("as the test asked");
        for (int i = 0; i < 3; ++i) socket.send(std::string(message));
        if (message == "bye") socket.close();
    }

    std::unique_ptr<Connection> connect() {
        auto connection = std::make_unique<Connection>(listener.url());
        EXPECT_EQ(connection->openBattleSocket().status, 101);
        return connection;
    }

    // The length must stay below 126 to fit in the second byte; a server's frames carry no mask.
    static std::string fromServer(char kind, const std::string& bytes) {
        return std::string{kind, static_cast<char>(bytes.size())} + bytes;
    }
    // A client must mask its frames, so 0x80 is set in the length byte and four key bytes precede
    // the payload: three bytes of payload give 0x83.
    static std::string fromClient(char kind, const std::string& bytes) {
        return std::string{kind, static_cast<char>(0x80 | bytes.size()), 0, 0, 0, 0} + bytes;
    }
    static std::string thrice(const std::string& bytes) {
        return fromServer(Binary, bytes) + fromServer(Binary, bytes) + fromServer(Binary, bytes);
    }

    /// The events of one connection, once it has ended.
    std::vector<std::string> story() {
        std::vector<std::string> seen;
        // Gives up after 2000 waits of 5 ms, about ten seconds, and then returns what it has, so a
        // missing "close" fails the comparison instead of hanging.
        for (int i = 0; i < 2000 && (seen.empty() || seen.back() != "close"); ++i) {
            std::this_thread::sleep_for(5ms);
            listener.call([&] { seen = events; });
        }
        // Without this, a second connection in the same test would find the old "close" and return
        // at once.
        listener.call([&] { events.clear(); });
        return seen;
    }

    std::vector<std::string> events;
    // Declared after events so that it is destroyed first, while the handler can still record into
    // them.
    Listener listener{"127.0.0.1:0", {}, {.battle = this}};
};

TEST_F(BattleSocketTest, APongComesAfterTheAnswersToEarlierMessages) {
    auto peer = connect();
    peer->send(fromClient(Text, "ignored") + fromClient(Binary, "a\0b"s) + fromClient(Ping, "1"));
    const std::string expected = thrice("a\0b"s) + fromServer(Pong, "1");
    EXPECT_EQ(peer->receive(expected.size()), expected);
    peer.reset();
    EXPECT_EQ(story(), (std::vector{"open"s, "a\0b"s, "close"s}));
}

TEST_F(BattleSocketTest, ClosingWaitsForWhatIsQueued) {
    auto peer = connect();
    peer->send(fromClient(Binary, "bye") + fromClient(Binary, "too late"));
    // The payload is the close code 1000: 3 * 256 + 232.
    const std::string expected = thrice("bye") + fromServer(Close, "\x03\xe8");
    EXPECT_EQ(peer->receive(expected.size()), expected);
    peer.reset();
    EXPECT_EQ(story(), (std::vector{"open"s, "bye"s, "close"s}));
}

TEST_F(BattleSocketTest, AHugeMessageOrAFailingHandlerEndsThatConnection) {
    // 0xfe is the mask bit plus 126, so a 16-bit length follows: 65535. No payload is sent, so the
    // length alone must end the connection.
    const std::string hugeHeader = "\x82\xfe\xff\xff\0\0\0\0"s;
    for (const std::string& bytes : {hugeHeader, fromClient(Binary, "err")}) {
        auto peer = connect();
        peer->send(bytes);
        EXPECT_EQ(peer->receive(1), std::string{Close});
        peer.reset();
        EXPECT_EQ(story().back(), "close");
    }
}

TEST(Clock, TimersGoByTheSetTimeInOrder) {
    Clock clock(Clock::Time{});
    std::string ran;
    clock.after(2s, [&] { ran += "c"; });
    const auto cancelled = clock.after(2s, [&] { ran += "x"; });
    clock.after(1s, [&] {
        ran += "a";
        clock.cancel(cancelled);
        // Due at 3 s, not 2 s: the delay counts from the time set when the callback runs, which is
        // 2000 ms.
        clock.after(1s, [&] { ran += "d"; });
    });
    clock.after(1s, [&] { ran += "b"; });

    for (const auto& [time, expected] : {std::pair{999ms, ""}, {2000ms, "abc"}, {3000ms, "abcd"}}) {
        clock.set(Clock::Time(time));
        clock.runDueTimers();
        EXPECT_EQ(ran, expected);
    }
}

} // namespace
