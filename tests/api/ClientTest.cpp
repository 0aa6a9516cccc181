/*
 * Runs the API client against a local HTTP server and checks both ends: what the server receives,
 * and which callback the listener hears. The listener turns each callback into one line of text,
 * so a whole outcome can be compared as a list. Further tests cover the life of a listener, the
 * counting behind the loading overlay and the addresses derived from a server URL.
 */
#include "api/ZRMAPI.h"

#include "app/Layout.h"
#include "data/ZRMStatusManager.h"
#include "tests/support/ApiTest.h"

#include <filesystem>

namespace {

using Fault = LoopbackHttpServer::Fault;
using Lines = std::vector<std::string>;

class Listener : public Object, public ZRMAPIDelegate {
public:
    // The list is only referred to, so it must outlive the listener.
    explicit Listener(Lines* heard) : m_heard(*heard) {}

    void apiDidComp(ZRMAPIRequest*, const Json& root) override {
        m_heard.push_back("answer " + root["status"].asString());
    }
    void apiDidMaintenance(ZRMAPIRequest*, const Json& root) override {
        m_heard.push_back("maintenance " + root["date"].asString());
    }
    void apiDidConnectionError(ZRMAPIRequest*, ZRMAPIError* error) override {
        m_heard.push_back("connection " + error->description());
    }
    void apiDidServerError(ZRMAPIRequest*, ZRMAPIError* error) override {
        m_heard.push_back("server " + error->description());
    }
    void apiDidJsonError(ZRMAPIRequest*, ZRMAPIError* error) override {
        m_heard.push_back("json " + error->description());
    }

private:
    Lines& m_heard;
};

class Client : public ApiTest {
protected:
    static ZRMAPI& client() { return *ZRMAPI::sharedInstance(); }

    // The step lets the exchange take place before the newest request is read. No delegate is
    // given, as only the sent side matters here.
    LoopbackHttpServer::Request sendLogin(const api::Form& form = {}) {
        client().send(ZRMAPIRequest::create(api::login, nullptr, form));
        step();
        return server.requests().back();
    }
};

TEST_F(Client, PostsTheFieldsInOrderWithOnlyTheirValuesEncoded) {
    // The second lang replaces the first and takes the later place, and the field without a name
    // is dropped. Names go out as they are, brackets included, while é becomes its two UTF-8
    // bytes, %C3%A9.
    const auto sent =
        sendLogin({{"lang", "en"}, {"a[]", "a b&c\n"}, {"", "ignored"}, {"n", -5'000'000'000}, {"lang", "x~y.z_-é"}});
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/api/login.api");
    EXPECT_EQ(sent.body, "a[]=a%20b%26c%0A&n=-5000000000&lang=x~y.z_-%C3%A9");
    EXPECT_EQ(sent.header("User-Agent"), "qvt-zodu-android-1.3.12");
    EXPECT_EQ(sendLogin().body, "");
}

TEST_F(Client, SignsWithWhateverKeyCanBeRead) {
    // No key file and an empty one both send an empty header. Only a file that exists but cannot
    // be read leaves the header out.
    EXPECT_EQ(sendLogin().header("x-key"), "");
    writable().write("zrm_login_key.dat", "");
    EXPECT_EQ(sendLogin().header("x-key"), "");
    std::filesystem::remove(writable().path() + "zrm_login_key.dat");
    // Writing a file below this name makes the name a folder, which cannot be read as a key.
    writable().write("zrm_login_key.dat/unreadable", "");
    EXPECT_EQ(sendLogin().header("x-key"), std::nullopt);
    std::filesystem::remove_all(writable().path() + "zrm_login_key.dat");
    ZRMStatusManager::saveLoginKey("secret");
    EXPECT_EQ(sendLogin().header("x-key"), "secret");
    // The line end that a text editor adds is not part of the key.
    writable().write("zrm_login_key.dat", "edited\r\n");
    EXPECT_EQ(sendLogin().header("x-key"), "edited");
}

TEST_F(Client, EveryOutcomeReachesExactlyOneCallback) {
    // The middle number of an error is the HTTP status, or -1 when the connection broke. An OK
    // needs its zoruma member, whereas an NG or an answer without status is passed on as it is. A
    // 503 is a server error even though its body reads OK.
    const std::pair<LoopbackHttpServer::Answer, std::string> cases[] = {
        {{.body = R"({"status":"OK","zoruma":{}})"}, "answer OK"},
        {{.body = R"({"status":"OK"})"}, "json Error(200200:200:400)"},
        {{.body = R"({"status":"NG"})"}, "answer NG"},
        {{.body = "{}"}, "answer "},
        {{.body = R"({"status":"MAINTE","date":"noon"})"}, "maintenance noon"},
        {{.status = 503, .body = R"({"status":"OK"})"}, "server Error(200200:503:300)"},
        {{.body = "<html>"}, "json Error(200200:200:400)"},
        {{.body = ""}, "json Error(200200:200:400)"},
        {{.body = "[1]"}, "json Error(200200:200:400)"},
        {{.fault = Fault::Drop}, "connection Error(200200:-1:200)"},
        {{.body = R"({"status":"OK"})", .fault = Fault::CutShort}, "connection Error(200200:-1:200)"},
    };
    Lines heard;
    const Ref request = ZRMAPIRequest::create(api::getStatus, make<Listener>(&heard)); // resent, as by a retry
    for (const auto& [answer, expected] : cases) {
        server.answer("/api/getStatus.api", answer);
        client().send(request);
        step();
        // Emptying the list each time means that a second callback, or one that comes late, would
        // fail the comparison.
        EXPECT_EQ(std::exchange(heard, {}), Lines{expected});
    }
}

TEST_F(Client, AListenerThatNobodyHoldsLivesExactlyUntilItIsAnswered) {
    server.answer("/api/getStatus.api", {.body = R"({"status":"OK","zoruma":{}})"});
    Lines heard;
    auto* listener = make<Listener>(&heard);
    const auto lifetime = listener->lifetime();
    client().send(ZRMAPIRequest::create(api::getStatus, listener));
    // Drops the pool's hold on the listener, so that from here on only the request can keep it
    // alive.
    drainAutoreleasePool();
    step();
    EXPECT_EQ(heard, Lines{"answer OK"});
    EXPECT_TRUE(lifetime.expired());
}

TEST_F(Client, TheOverlayStaysUntilTheLastWaiterIsDoneEvenOneFromAnEarlierScene) {
    const auto overlay = [] { return scene()->childByTag(layout::LoadingOverlayTag); };
    // One waiter comes before the base node is set and one after. The first hide leaves one of
    // them, so the overlay must still be there after a second.
    client().showLoading();
    client().setBaseNode(scene());
    client().showLoading();
    client().hideLoading();
    wait(1);
    ASSERT_NE(overlay(), nullptr);
    const auto first = overlay()->lifetime();

    client().hideLoading();
    // The count goes 2, 1, 0 and stays at 0, so the next show brings it to 1 and not back to 0.
    client().hideLoading(); // one too many is not owed to the next waiter
    EXPECT_EQ(overlay(), nullptr);
    client().showLoading();
    wait(1);
    // The later waiter gets a new overlay, and the old one has really been released.
    EXPECT_TRUE(first.expired());
    EXPECT_NE(overlay(), nullptr);
    EXPECT_EQ(client().getLoadingCount(), 1);
}

TEST(ServerAddresses, FollowFromOneUrl) {
    BuildSettings settings;
    ASSERT_TRUE(settings.useServer("https://pirates.example:8443/"));
    // A URL without a scheme or without a host is refused, and the addresses set before it stay.
    // The closing slash is not doubled, the port is kept, and https turns into wss for the battle
    // server.
    EXPECT_FALSE(settings.useServer("pirates.example"));
    EXPECT_FALSE(settings.useServer("http://"));
    EXPECT_EQ(settings.apiUrl, "https://pirates.example:8443/api/");
    EXPECT_EQ(settings.resourceUrl, "https://pirates.example:8443/res/");
    EXPECT_EQ(settings.onlineBattleServerURL, "wss://pirates.example:8443/battle");
}

} // namespace
