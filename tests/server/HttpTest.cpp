/*
 * Checks the server at the level of HTTP: the shape of its answers, the refusal of bad keys, forms
 * and requests, the serving of resource files, injected faults and the limit on connections.
 * Ordinary calls go through the player's client, while tests that need control over the bytes or
 * the source address open a connection themselves. Resources come from a temporary directory that
 * the fixture hands to the server and the tests fill.
 */
#include <filesystem>
#include <sstream>

#include "tests/server/ServerTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// A base class and not a member of HttpTest, because bases are built in order: the directory must
// exist before ServerTest gets its path, and it must outlive the server.
struct Package {
    TemporaryDirectory package;
};

class HttpTest : protected Package, public ServerTest {
protected:
    HttpTest() : ServerTest(package.path()) {}
};

/// What the game reads from an answer: `path` leads through objects and lists to records that have these keys.
struct Shape {
    // `path`, `numbers` and `texts` are lists of keys separated by spaces. An empty path means the
    // answer itself, and empty lists check nothing.
    const char* operation;
    const char* path;
    std::string numbers;
    std::string texts{};
};

std::vector<Shape> shapes() {
    const std::string named = "name description";
    // Begins with a space because it is appended to other lists of keys.
    const std::string confirm = " confirmmessage confirmbtnok confirmbtncancel";
    const std::string barrel = "id area holemin holemax kpratio kpval toolratio rareratio x y";
    const std::string rivals = barrel + " category stagecondition enemymin enemymax movemin movemax stamina";
    return {
        {"getStatus.api", "zoruma", "id kp rate level shortexp staminamax stamina remain knife toolmax relogin exp",
         "nickname icode pushkey"},
        {"getNotice.api", "present", "id fontsize", "title body"},
        {"getNotice.api", "notice", "id fontsize", "title body"},
        {"getEventNotice.api", "eventnotice", "id focusarea priority",
         "mainpicfname mainpicjumpurl closebuttonfname" + confirm},
        {"getEventInfo.api", "eventinfo",
         "treasureeventidstart treasureeventidend treasureeventcategoryidstart treasureeventcategoryidend"},
        {"chkCampaignEnable.api", "", "campaign"},
        {"getPresent.api", "present", "id knife toolid level count kp"},
        {"getTreasure.api", "category", "id", "n"},
        {"getTreasure.api", "category t", "id rare flash exp", named},
        {"getArea.api", "area", "id x y", named},
        {"getAreaBoss.api", "area", "id x y", named},
        {"getAreaOnline.api", "area", "id x y", named},
        {"getAreaEvent.api", "area", "id x y", named + " linkpicture linkpictureurl" + confirm},
        {"getStage.api", "stage", rivals, named},
        {"getStageEvent.api", "stage", rivals, named},
        {"getStageOnline.api", "stage", barrel, named},
        {"getStageBoss.api", "stage", barrel + " stamina turn tool levelmin levelmax boss stageindex", named},
        {"getStageToolRatio.api", "toolratio", "stage"},
        {"getStageToolRatio.api", "toolratio tools", "tool level ratio rare"},
        {"getStageBossToolRatio.api", "toolratio tools", "tool level ratio rare"},
        {"getStageEventToolRatio.api", "toolratio tools", "tool level ratio rare"},
        {"getTool.api", "tool", "id category kp", named + " description2"},
        {"getToolLevel.api", "toollevel", "tool"},
        {"getToolLevel.api", "toollevel skill", "level str type value1 value2 value3 value4 value5 rarelevel"},
        {"getZorumaTool.api", "list", "id toolid level ready"},
        {"getSmith.api", "smith", "id kp success changekp changesuccess", named},
        {"getEnemy.api", "enemy", "id stage str boss hitlevel ratio randratio combodefenceratio", "name"},
        {"getEnemyTool.api", "enemytool", "enemy id tool level type v1 v2 v3 v4 v5"},
        {"getChargingItem.api", "chargingitem", "id marketitemid price knife", named + " productid"},
        {"getAgreement.api", "", "", "body"},
        {"getSettlement.api", "", "", "body"},
        {"getSpecifiedCommercialTransactions.api", "", "", "body"},
        {"getContactInfo.api", "", "", "toaddress subject body"},
    };
}

// Splits at white space, so an empty text gives no words.
std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Goes down one key at a time and gathers the records of all branches. For "category t" it first
// collects every category, then every entry of the list `t` in each of them. A value that is not a
// list counts as a single record.
std::vector<Answer> recordsAt(const Answer& root, const std::string& path) {
    std::vector<Answer> records{root};
    for (const std::string& key : words(path)) {
        std::vector<Answer> inner;
        for (const Answer& record : records)
            for (const Answer& each :
                 record[key].json.is<picojson::array>() ? record.list(key) : std::vector{record[key]})
                inner.push_back(each);
        records = inner;
    }
    return records;
}

TEST_F(HttpTest, AnswersHaveEveryKeyThatTheGameReads) {
    for (const Shape& shape : shapes()) {
        const std::vector<Answer> records = recordsAt(player.ok(shape.operation), shape.path);
        // Without this, an empty list would pass unnoticed, as the loops below would have nothing
        // to check.
        EXPECT_FALSE(records.empty()) << shape.operation;
        for (const Answer& record : records) {
            for (const std::string& key : words(shape.numbers))
                ASSERT_TRUE(record[key].json.is<double>()) << shape.operation << ' ' << key;
            for (const std::string& key : words(shape.texts))
                ASSERT_TRUE(record[key].json.is<std::string>()) << shape.operation << ' ' << key;
        }
    }
}

TEST_F(HttpTest, WithoutAKnownKeyOnlyTheMaintenanceCheckAndRegistrationWork) {
    for (const std::string key : {"", "0123456789abcdef0123456789abcdef", "' OR 1=1 --"}) {
        const Client stranger{server->url(), key};
        stranger.ok("getMaintenance.api");
        for (const char* operation : {"getStatus.api", "getArea.api", "onGacha.api"})
            EXPECT_EQ(stranger.call(operation).outcome(), "unknown key");
        // The login takes its key from the form, so it is tried there as well as in the header.
        expectRefusal("login.api", "key=" + percentEncode(key), "unknown key");
    }
}

TEST_F(HttpTest, MalformedFormsAreRefused) {
    // No pair, an empty pair at the end, a cut-off escape, an escape that is not hexadecimal, an
    // encoded zero byte and a key given twice.
    for (const char* form :
         {"stageid", "stageid=1&", "stageid=%3", "stageid=%zz", "stageid=1%00", "stageid=1&stageid=1"})
        expectRefusal("onBattleStart.api", form, "malformed request");
    // These forms are well-formed, so the complaint is about the value: empty, trailing letters, a
    // sign, and a number too large for 64 bits.
    for (const char* form : {"stageid=", "stageid=1x", "stageid=-1", "stageid=99999999999999999999"})
        expectRefusal("onBattleStart.api", form, "invalid stageid");
    expectRefusal("onBattleStart.api", "", "missing stageid");
}

TEST_F(HttpTest, BadRequestsGetAnErrorStatusAndHarmNobody) {
    const PlayerState before = access.player();
    Connection stalled(server->url());
    // Announces 10 bytes but sends 2 and stays open to the end of the test, so the requests below
    // are answered while this one is still unfinished.
    stalled.send("POST /api/onGacha.api HTTP/1.1\r\nContent-Length: 10\r\nx-key: " + player.key + "\r\n\r\na=");

    // Both an oversized body and an oversized target get 413.
    EXPECT_EQ(player.post("onGacha.api", "a=" + std::string(100'000, 'a')).status, 413);
    EXPECT_EQ(player.get("/" + std::string(100'000, 'a')).status, 413);
    EXPECT_EQ(Connection(server->url()).exchange("\x16\x03\x01 ahoy\r\n\r\n").status, 400);
    EXPECT_EQ(player.get("/api/onGacha.api").status, 405);
    EXPECT_EQ(player.post("onPlunder.api").status, 404);
    EXPECT_EQ(player.get("/").status, 404);
    // Neither the refused requests nor the unfinished one may have changed the account.
    EXPECT_TRUE(access.player() == before);
}

TEST_F(HttpTest, OneConnectionCarriesManyCalls) {
    Connection connection(server->url());
    // exchange() reads exactly one answer, so a stray byte after the first would spoil the second.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(connection.exchange("POST /api/getMaintenance.api HTTP/1.1\r\n\r\n").body, R"({"status":"OK"})");
}

TEST_F(HttpTest, OnlyFilesInsideTheResourceFoldersAreServed) {
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    const std::string picture("\x89PNG\0\r\n", 7);
    package.write("hd/flash/a b.png", picture);
    package.write("half/res.json", "{}");
    package.write("hd-private/secret", "secret");
    const std::string secret = package.write("secret", "secret");
    // The link lies inside a served folder but points to the file outside it.
    std::filesystem::create_symlink(secret, package.path() + "hd/link");

    EXPECT_EQ(player.get("/res/qvt/hd/flash/a%20b.png").body, picture);
    EXPECT_EQ(player.get("/res/qvt/half/res.json").body, "{}");
    // Covers missing files, folders, steps upwards both plain and encoded, an absolute path, the
    // link, and a zero byte behind an existing name. "hd-private" begins like "hd", so comparing
    // the beginnings of paths as mere text would let it through.
    for (const std::string& name : std::vector<std::string>{
             "hd/res.json", "hd/flash", "hd/", "hd", "secret", "./secret", "hd/../secret", "hd/%2e%2e/secret",
             "hd/..%2Fsecret", "hd/../hd-private/secret", "hd/" + secret, "hd/link", "half/res.json%00.png"})
        EXPECT_EQ(player.get("/res/qvt/" + name).status, 404) << name;
}

TEST_F(HttpTest, TheRecommendedAppsPageIsOnThisServerInThePlayersLanguage) {
    // The same host that Client::post() sends in its Host header. It is cut off again below,
    // because get() wants only the target.
    const std::string host = "http://harbour.example:80";
    for (const auto& [language, title] : {std::pair{"en", "Recommended Apps"}, {"ja", "おすすめアプリ"}}) {
        // Logging in again with another language switches the language of the page.
        player.login(language);
        const std::string url = player.ok("getRecommendURL.api").text("url");
        ASSERT_TRUE(url.starts_with(host)) << url;
        EXPECT_NE(player.get(url.substr(host.size())).body.find(title), std::string::npos);
        EXPECT_EQ(player.ok("getAreaEvent.api").list("area")[0].text("linkpictureurl"), url);
    }
}

TEST_F(HttpTest, AnInjectedFaultStrikesOnceAndOnlyALostAnswerChangesTheAccount) {
    struct Case {
        Fault fault;
        int status;
        const char* inBody;
    };
    access.setKnives(20);
    for (const Case& c : {Case{Fault::NoConnection, -1, ""}, Case{Fault::LostAnswer, -1, ""},
                          Case{Fault::ServerError, 500, ""}, Case{Fault::Garbage, 200, "<html>"},
                          Case{Fault::Refused, 200, "\"NG\""}, Case{Fault::Maintenance, 200, "\"MAINTE\""}}) {
        const int knives = access.player().knives;
        access.failOnce("onToolExtend.api", c.fault);
        // A call of another operation in between must succeed and must not use up the fault.
        player.status();
        const Connection::Reply reply = player.post("onToolExtend.api");
        EXPECT_EQ(reply.status, c.status);
        // An empty `inBody` is found in any body, so those cases check only the status.
        EXPECT_NE(reply.body.find(c.inBody), std::string::npos) << reply.body;
        // Only with a lost answer was the call carried out, so only then is one knife gone.
        EXPECT_EQ(access.player().knives, knives - (c.fault == Fault::LostAnswer));
        player.ok("onToolExtend.api");
    }
    // Six faults with two calls each. The calls that were struck count too, even the one that got
    // no connection.
    EXPECT_EQ(access.callCount("onToolExtend.api"), 12);

    access.failAlways("*", Fault::Maintenance);
    // The maintenance answer carries a date, and here it comes for any operation.
    for (const char* operation : {"getArea.api", "getStatus.api"}) EXPECT_NE(player.call(operation).text("date"), "");
    access.stopFailing();
    player.status();
}

} // namespace

TEST_F(HttpTest, OneAddressHoldsNoMoreThanItsShareOfConnectionsAndTheOthersAreServed) {
    constexpr int Held = 300, Share = 64;
    std::vector<std::unique_ptr<Connection>> held;
    for (int i = 0; i < Held; ++i) {
        held.push_back(std::make_unique<Connection>(server->url(), "127.0.0.2"));
        // Announces a body that never follows, so the server has to keep waiting and the
        // connection stays occupied.
        held.back()->send("POST /api/getStatus.api HTTP/1.1\r\nHost: harbour\r\nContent-Length: 10\r\n\r\n");
    }
    // The other two addresses must be served within 2 seconds while the 300 connections are still
    // held.
    const auto startedAt = std::chrono::steady_clock::now();
    EXPECT_EQ(player.status().text("nickname"), "Anne");
    EXPECT_EQ(Connection(server->url(), "127.0.0.3").exchange("POST /api/getMaintenance.api HTTP/1.1\r\n\r\n").status,
              200);
    EXPECT_LT(std::chrono::steady_clock::now() - startedAt, 2s);

    const auto isCut = [](const std::unique_ptr<Connection>& connection) { return connection->isClosedWithin(0); };
    std::ptrdiff_t cut = 0;
    // The server cuts the surplus in its own time, so the count is repeated every 20 ms, up to 100
    // times, until 300 - 64 = 236 are closed.
    for (int tries = 0; tries < 100 && cut < Held - Share; ++tries, std::this_thread::sleep_for(20ms))
        cut = std::ranges::count_if(held, isCut);
    EXPECT_EQ(cut, Held - Share) << "the connections beyond its share are closed at once";
    held.clear();
    int status = -1;
    // The server may notice the closed connections only after a while. Until then a new one from
    // the same address gets no answer, which shows as -1.
    for (int tries = 0; tries < 100 && status == -1; ++tries) {
        std::this_thread::sleep_for(20ms);
        status = Connection(server->url(), "127.0.0.2").exchange("GET /api/x HTTP/1.1\r\n\r\n").status;
    }
    // Even an error status proves the point, as it means that the server has read and answered the
    // request.
    EXPECT_EQ(status, 405) << "the address gets its share back";
}
