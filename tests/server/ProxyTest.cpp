/*
 * Checks whose address the server counts connections against and which address it puts into the
 * recommended page's link when requests come through a proxy. Each request leaves from a chosen
 * loopback address, either the trusted proxy or a stranger, with forwarding headers written by
 * hand. Connections are held open in vectors to fill a share, and dropping them gives it back.
 */
#include <thread>

#include "tests/server/ServerTest.h"

namespace {

constexpr const char* Proxy = "127.0.0.5";
constexpr const char* Stranger = "127.0.0.6";
// Connections one address may hold at a time; it must agree with the server's limit, as the tests
// expect the next one to be turned away.
constexpr int Share = 64;

/// Opens a battle socket with these header lines. The connection stays open while the returned one lives.
std::pair<int, std::unique_ptr<Connection>> openBattleSocket(const std::string& url, const std::string& from,
                                                             const std::string& headers) {
    auto connection = std::make_unique<Connection>(url, from);
    const int status = connection->openBattleSocket(headers).status;
    return {status, std::move(connection)};
}

/// A server behind a proxy on the same computer, which tells each player's address in X-Forwarded-For.
class ProxyTest : public ServerTest {
protected:
    ProxyTest() : ServerTest("", {Proxy}) {}

    std::pair<int, std::unique_ptr<Connection>> openBattleSocket(const std::string& from, const std::string& headers) {
        return ::openBattleSocket(server->url(), from, headers);
    }

    // Uses a connection of its own that is gone when the call returns, so it probes a share
    // without filling it. Each header line must bring its own line end, since the last one here
    // closes the head.
    int maintenanceCheck(const std::string& from, const std::string& headers) {
        return Connection(server->url(), from)
            .exchange("POST /api/getMaintenance.api HTTP/1.1\r\nHost: harbour\r\n" + headers + "\r\n")
            .status;
    }

    std::string recommendUrl(const std::string& from, const std::string& headers) {
        const Connection::Reply reply =
            Connection(server->url(), from)
                .exchange(fmt::format("POST /api/getRecommendURL.api HTTP/1.1\r\nHost: harbour.example:80\r\n"
                                      "x-key: {}\r\n{}\r\n",
                                      player.key, headers));
        Answer answer;
        // picojson returns an error text, which is empty when the body was parsed.
        EXPECT_EQ(picojson::parse(answer.json, reply.body), "") << headers;
        return answer.text("url");
    }
};

TEST_F(ProxyTest, EachPlayerBehindATrustedProxyHasHisShareOfConnectionsAndTheProxyItselfNone) {
    const std::string player = "X-Forwarded-For: 198.51.100.7\r\n";
    std::vector<std::unique_ptr<Connection>> held;
    // Keeps refused connections too, in the order of the calls, which the erase below depends on.
    const auto hold = [&](const std::string& from, const std::string& headers) {
        auto [status, connection] = openBattleSocket(from, headers);
        held.push_back(std::move(connection));
        return status;
    };
    // What the player wrote himself comes before the entry that the proxy adds.
    for (int i = 0; i < Share; ++i)
        ASSERT_EQ(hold(Proxy, fmt::format("X-Forwarded-For: 203.0.113.{}, 198.51.100.7\r\n", i)), 101) << i;

    // The share is full although each request began with a different made-up address: only the
    // last entry counted.
    EXPECT_EQ(hold(Proxy, player), 503);
    EXPECT_EQ(maintenanceCheck(Proxy, player), 503);
    EXPECT_EQ(maintenanceCheck(Proxy, "X-Forwarded-For: 198.51.100.7\r\nX-Forwarded-For: 192.0.2.1\r\n"), 200);
    EXPECT_EQ(hold(Proxy, "X-Forwarded-For: 2001:db8::7\r\n"), 101);
    // Without a usable address the request counts as the proxy's own, which has no limit: three
    // rounds of 64 are all accepted.
    for (const char* ownRequest : {"", "X-Forwarded-For: unknown\r\n", "X-Forwarded-For:\r\n"})
        for (int i = 0; i < Share; ++i) ASSERT_EQ(hold(Proxy, ownRequest), 101) << "the proxy's own: " << ownRequest;
    EXPECT_EQ(maintenanceCheck(Stranger, player), 200) << "nobody else is believed";

    // The first 64 entries are the player's accepted connections; the refused one comes after
    // them.
    held.erase(held.begin(), held.begin() + Share);
    int status = -1;
    // The server notices the closed connections a little later, so the check is repeated for up to
    // two seconds.
    for (int tries = 0; tries < 100 && status != 200; ++tries) {
        std::this_thread::sleep_for(20ms);
        status = maintenanceCheck(Proxy, player);
    }
    EXPECT_EQ(status, 200) << "the player gets his share back";
}

TEST_F(ProxyTest, AnAddressThatIsNoTrustedProxyIsHeldToItsShareWhateverItForwards) {
    std::vector<std::unique_ptr<Connection>> held;
    // One connection more than the share, each forwarding another address. If the header were
    // believed, none would be cut.
    for (int i = 0; i <= Share; ++i)
        held.push_back(openBattleSocket(Stranger, fmt::format("X-Forwarded-For: 203.0.113.{}\r\n", i)).second);
    const auto isCut = [](const std::unique_ptr<Connection>& connection) { return connection->isClosedWithin(0); };
    EXPECT_EQ(std::ranges::count_if(held, isCut), 1);
}

TEST_F(ProxyTest, TheRecommendedPageIsOfferedAtTheSchemeAndHostThatATrustedProxyWasAskedFor) {
    const std::string direct = "http://harbour.example:80/recommend?";
    // The scheme is taken in any letter case, and either header works without the other. A
    // stranger's headers, an unknown scheme or a list of schemes leave the link as the Host header
    // gives it.
    const struct {
        const char* from;
        std::string headers;
        std::string url;
    } cases[]{
        {Proxy, "X-Forwarded-Proto: https\r\nX-Forwarded-Host: game.example.org\r\n", "https://game.example.org/"},
        {Proxy, "X-Forwarded-Proto: HTTPS\r\nX-Forwarded-Host: 127.0.0.1:8443\r\n", "https://127.0.0.1:8443/"},
        {Proxy, "X-Forwarded-Proto: https\r\n", "https://harbour.example:80/"},
        {Proxy, "X-Forwarded-Host: [2001:db8::1]:8443\r\n", "http://[2001:db8::1]:8443/"},
        {Proxy, "X-Forwarded-Host: game-1.example.org:65535\r\n", "http://game-1.example.org:65535/"},
        {Proxy, "", direct},
        {Stranger, "X-Forwarded-Proto: https\r\nX-Forwarded-Host: game.example.org\r\n", direct},
        {Proxy, "X-Forwarded-Proto: ftp\r\n", direct},
        {Proxy, "X-Forwarded-Proto: https, http\r\n", direct},
    };
    for (const auto& c : cases) {
        const std::string url = recommendUrl(c.from, c.headers);
        // The direct link is already complete up to its "?"; the other entries stop after the host
        // and need the page's name.
        EXPECT_TRUE(url.starts_with(c.url.ends_with('?') ? c.url : c.url + "recommend?"))
            << c.from << ' ' << c.headers << ' ' << url;
    }
    // Paths, lists, ports outside 1 to 65535, empty labels and wrongly bracketed addresses are not
    // usable hosts, so the link falls back to the Host header.
    for (const char* host : {"evil.example/path", "a.example, b.example", "game.example:0", "game.example:65536",
                             "game.example:", "-game.example", "game..example", "game example", "[::1", "::1",
                             "[harbour]", "game.example:+80"})
        EXPECT_TRUE(recommendUrl(Proxy, fmt::format("X-Forwarded-Host: {}\r\n", host)).starts_with(direct)) << host;
}

TEST(ProxyOption, AProxyIsKnownOnASocketThatTakesIpv4AndIpv6Alike) {
    const auto server = startOrThrow({.listen = "[::ffff:127.0.0.1]:0", .trustedProxies = {Proxy}});
    std::vector<std::unique_ptr<Connection>> held;
    for (int i = 0; i < Share; ++i)
        held.push_back(openBattleSocket(server->url(), Proxy, "X-Forwarded-For: 198.51.100.7\r\n").second);
    EXPECT_EQ(openBattleSocket(server->url(), Proxy, "X-Forwarded-For: 198.51.100.7\r\n").first, 503);
    // Were the proxy not recognised, its own address would have used up its share by now and this
    // would be refused too.
    EXPECT_EQ(openBattleSocket(server->url(), Proxy, "").first, 101);
}

TEST(ProxyOption, OnlyAddressesCanBeTrusted) {
    // Names, ranges, incomplete addresses and ports are refused at the start, and the message
    // quotes the entry.
    for (const char* proxy : {"localhost", "127.0.0.1/8", "", "1.2.3", "127.0.0.1:80"}) {
        const auto [running, error] = Server::start({.trustedProxies = {proxy}});
        EXPECT_FALSE(running) << proxy;
        EXPECT_EQ(error, fmt::format("Cannot trust the proxy \"{}\": it must be an IPv4 or IPv6 address.", proxy));
    }
    EXPECT_TRUE(Server::start({.trustedProxies = {"127.0.0.1", "::1", "::ffff:192.0.2.1"}}).server);
}

} // namespace
