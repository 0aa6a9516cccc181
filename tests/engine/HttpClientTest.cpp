/*
 * Sends real requests to a server on the loopback interface and checks both what the server
 * received and what the callback was given. Most tests go through fetch, which makes a client,
 * sends one request, steps the engine and insists on exactly one response. Callbacks run only
 * inside a step, so a test that talks to a client directly has to step before it looks at its
 * results. A failed transfer also arrives as a response, with a status of its own, no body and a
 * reason.
 */
#include "engine/net/HttpClient.h"

#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

#include <cstdlib>

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using Fault = LoopbackHttpServer::Fault;

namespace {

class HttpClientTest : public EngineTest {
protected:
    // The client lives only for this call, so each fetch can have its own limits and nothing
    // carries over to the next one.
    static HttpResponse fetch(HttpRequest request, HttpLimits limits = {}) {
        HttpClient client(limits);
        std::vector<HttpResponse> responses;
        client.send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        step(2);
        EXPECT_EQ(responses.size(), 1u);
        // at() throws when no response came, so the test fails there instead of reading past an
        // empty vector.
        return responses.at(0);
    }

    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, SendsHeaderLinesAndBodyAsGiven) {
    // The s suffix keeps the zero byte: this body is five bytes long, and would end after "bu" if
    // anything on the way treated it as a C string.
    server.answer("/call", {.status = 503, .body = "bu\0sy"s});
    const HttpResponse response =
        fetch({server.url("/call"), HttpMethod::Post, {"User-Agent: game-1.0", "x-key: "}, "a=1\0b"s});

    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "bu\0sy"s);
    const LoopbackHttpServer::Request request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("User-Agent"), "game-1.0");
    EXPECT_EQ(request.header("x-key"), "");
    EXPECT_EQ(request.body, "a=1\0b"s);
}

TEST_F(HttpClientTest, UsesEachMethodEvenWithoutABody) {
    const std::pair<HttpMethod, const char*> methods[] = {
        {HttpMethod::Get, "GET"}, {HttpMethod::Post, "POST"}, {HttpMethod::Put, "PUT"}, {HttpMethod::Delete, "DELETE"}};
    for (const auto& [method, name] : methods) {
        // Nothing was registered for this path, so the server answers 404. That is still an
        // answer, not a failure.
        EXPECT_EQ(fetch({server.url(), method}).status, 404);
        EXPECT_EQ(server.requests().back().method, name);
    }
}

TEST_F(HttpClientTest, CallsBackInOrderOnTheMainThreadAndOnlyInAStep) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> statuses;
    server.answer("/good", {});
    // The second address fails without any network traffic, yet its -1 must wait its turn between
    // the two real answers.
    for (const std::string& url : {server.url("/good"), "nonsense"s, server.url("/gone")}) {
        HttpClient::shared().send({url}, [&](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            statuses.push_back(response.status);
        });
    }
    // Not even the hopeless request may call back from inside send.
    EXPECT_TRUE(statuses.empty());
    step();
    EXPECT_EQ(statuses, (std::vector{200, -1, 404}));
}

TEST_F(HttpClientTest, FailsWithAReasonWhenNoWholeAnswerArrives) {
    server.answer("/drop", {.fault = Fault::Drop});
    server.answer("/cut", {.body = "only half of this", .fault = Fault::CutShort});
    // Twice the 1000 bytes that the loop below allows.
    server.answer("/huge", {.body = std::string(2000, 'x')});
    const std::string secret = writable().write("secret", "key");
    // The file is readable, so only a refusal of the scheme can make this fail, both here after a
    // redirect and below when it is asked for directly.
    server.answer("/escape", {.status = 302, .headerLines = {"Location: file://" + secret}});
    const HttpRequest requests[] = {
        {LoopbackHttpServer::deadUrl()},
        {server.url("/drop")},
        {server.url("/cut")},
        {server.url("/huge")},
        {"file://" + secret},
        {.url = server.url("/escape"), .followRedirects = true},
        {server.url(), HttpMethod::NotSet},
        {server.url(), HttpMethod::Get, {"x-key: a\r\nx-admin: yes"}},
        {""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request, {.bodyBytes = 1000});
        EXPECT_EQ(response.status, HttpResponse::Failed) << request.url;
        // Part of a body may have arrived before the failure, as with /cut; it must not be handed
        // on as if it were whole.
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

TEST_F(HttpClientTest, GivesUpOnASilentServer) {
    server.answer("/", {.fault = Fault::Stall});
    EXPECT_EQ(fetch({server.url()}, {.transferTime = 50ms}).status, HttpResponse::Failed);
}

TEST_F(HttpClientTest, FollowsARedirectOnlyWhenAsked) {
    // The location is relative, so following it also means resolving it against the first address;
    // the response's url then names where the answer came from.
    server.answer("/old", {.status = 301, .headerLines = {"Location: /new"}});
    server.answer("/new", {.body = "here"});
    EXPECT_EQ(fetch({server.url("/old")}).status, 301);

    const HttpResponse followed = fetch({.url = server.url("/old"), .followRedirects = true});
    EXPECT_EQ(followed.body, "here");
    EXPECT_EQ(followed.url, server.url("/new"));
}

TEST_F(HttpClientTest, UsesTheProxyForEverythingButLoopback) {
    LoopbackHttpServer proxy;
    setenv("http_proxy", proxy.url().c_str(), 1);
    // Either variable could exempt hosts from the proxy and spoil the counts below.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    fetch({server.url()});
    fetch({"http://far.example/"});
    // The environment belongs to the whole process, so a proxy left set would reach later tests.
    unsetenv("http_proxy");

    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_EQ(proxy.requests().size(), 1u);
    // A proxy is sent the whole address in the request line, not just the path.
    EXPECT_EQ(proxy.requests()[0].path, "http://far.example/");
}

TEST_F(HttpClientTest, CancellingAbandonsRequestsAtOnceAndTheClientWorksOn) {
    server.answer("/stall", {.fault = Fault::Stall});
    // With an hour to go, the stalled transfer cannot end by timing out during the test; only the
    // cancelling frees the client.
    HttpClient client({.transferTime = 1h});
    std::vector<int> statuses;
    const auto note = [&](const HttpResponse& response) { statuses.push_back(response.status); };
    client.send({server.url("/stall")}, note);
    client.send({server.url("/queued")}, note);
    while (server.requests().empty()) std::this_thread::yield();

    client.cancelAll();
    client.send({server.url("/later")}, note);
    step();
    // Cancelled requests never call back, not even with a failure.
    EXPECT_EQ(statuses, std::vector{404});
    EXPECT_EQ(server.requests().back().path, "/later");
}

} // namespace
