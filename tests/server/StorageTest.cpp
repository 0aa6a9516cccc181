/*
 * Checks what a data folder keeps from one server to the next, and what is reported when a server
 * cannot start. The first test runs the real program as a child process and kills it, so nothing
 * can be saved on the way out; the others start servers inside the test.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "server/accounts/Database.h"
#include "tests/server/ServerTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The real zoruma-server, which ends by kill -9.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataDirectory) {
        // The server program is expected in the same folder as the running test program.
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("zoruma-server");
        // The shell prints its process id and exec then puts the server in its place under the
        // same id, so the kill reaches the server itself.
        const std::string command =
            fmt::format("echo $$; exec '{}' --listen 127.0.0.1:0 --data-dir '{}'", program.string(), dataDirectory);
        m_output = popen(command.c_str(), "r");
        char line[100]{};
        // Waits until the server has printed its address, so url can be used once the constructor
        // returns. The 99 leaves room for the terminating zero.
        EXPECT_EQ(fscanf(m_output, "%d %99s", &m_id, line), 2);
        url = line;
    }

    ~ServerProcess() {
        // An id of 0 would signal the whole process group, the test included. The kill must come
        // before pclose, which waits for the process to end.
        if (m_id > 0) kill(m_id, SIGKILL);
        pclose(m_output);
    }

    std::string url;

private:
    FILE* m_output = nullptr;
    pid_t m_id = 0;
};

TEST(Storage, WhatWasAnsweredSurvivesAKillAndNoKeyIsStoredInTheClear) {
    const TemporaryDirectory data;
    Client player;
    std::string battleKey;
    Answer draw, tools;
    {
        const ServerProcess process(data.path());
        player.url = process.url;
        player.join("Anne");
        // The drawid marks the draw, so the same request after the restart gets the first answer
        // again instead of a new draw.
        draw = player.ok("onGacha.api", "drawid=5e1f");
        tools = player.ok("getZorumaTool.api");
        battleKey = player.ok("onBattleStart.api", "stageid=1").text("battlekey");
    }
    EXPECT_EQ(player.key.size(), 32u);
    // The server is dead by now, so this searches each file just as the kill left it.
    for (const auto& file : fs::directory_iterator(data.path()))
        for (const std::string& key : {player.key, battleKey}) EXPECT_EQ(contentsOf(file).find(key), std::string::npos);

    const ServerProcess process(data.path());
    player.url = process.url;
    EXPECT_EQ(player.ok("onGacha.api", "drawid=5e1f").json, draw.json) << "the draw whose answer was lost";
    EXPECT_EQ(player.ok("getZorumaTool.api").json, tools.json);
    // A battle begun before the kill can still be ended with the key that the client kept.
    player.ok("onBattleEnd.api", "status=1&kp=0&tool=&used=0&battlekey=" + battleKey);
}

TEST(Storage, ADamagedOrForeignDatabaseIsReportedAndLeftAlone) {
    const TemporaryDirectory data;
    const fs::path path = data.path() + Database::FileName;
    // The returned server is destroyed at the end of this statement, which leaves a finished
    // database to copy.
    startOrThrow({.dataDirectory = data.path()});
    const std::string sound = contentsOf(path);

    constexpr std::size_t Page = 4096;
    constexpr std::size_t LastByteOfUserVersion = 63;
    // No valid header, half a file, a third page (bytes 8192 to 12287) overwritten, and a version
    // number changed to 9.
    const std::pair<std::string, const char*> cases[]{
        {std::string(Page, 'x'), "damaged"},
        {sound.substr(0, sound.size() / 2), "damaged"},
        {std::string(sound).replace(2 * Page, Page, Page, '\xff'), "damaged"},
        {std::string(sound).replace(LastByteOfUserVersion, 1, "\x09"), "not written by this version"},
    };
    for (const auto& [bytes, message] : cases) {
        // Written afresh from a changed copy each time, so the damage of one case does not carry
        // over to the next.
        data.write(Database::FileName, bytes);
        const auto [running, error] = Server::start({.dataDirectory = data.path()});
        EXPECT_FALSE(running);
        EXPECT_THAT(error, testing::AllOf(HasSubstr(path.string()), HasSubstr(message)));
        EXPECT_TRUE(contentsOf(path) == bytes) << message;
    }
}

TEST(Storage, AServerThatCannotStartSaysWhy) {
    const TemporaryDirectory data;
    startOrThrow({.dataDirectory = data.path()}); // the lock must also hold for a file that exists already
    // Stays alive through the cases below, holding both the folder and the port that they try to
    // take.
    const auto first = startOrThrow({.dataDirectory = data.path()});
    EXPECT_TRUE(first->url().starts_with("http://127.0.0.1:"));

    // The second case needs a folder below a plain file. The last three lack a host or a port, or
    // name a port above 65535.
    const std::pair<Options, const char*> cases[]{
        {{.dataDirectory = data.path()}, "another copy"},
        {{.dataDirectory = data.write("file", "") + "/below"}, "Cannot create the folder"},
        {{.listen = first->url().substr(std::string("http://").size())}, "already in use"},
        {{.listen = "8780"}, "HOST:PORT"},
        {{.listen = ":8780"}, "HOST:PORT"},
        {{.listen = "127.0.0.1:70000"}, "HOST:PORT"},
    };
    for (const auto& [options, message] : cases) EXPECT_THAT(Server::start(options).error, HasSubstr(message));
}

} // namespace
