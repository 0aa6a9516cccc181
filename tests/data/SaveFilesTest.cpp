#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/ZRMUserDefault.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Content = std::optional<std::string>;

constexpr auto None = std::nullopt;

class LoginKey : public EngineTest {
protected:
    static Content read(bool (*operation)(std::span<char>), std::size_t bufferSize = 64) {
        std::vector<char> buffer(bufferSize);
        return operation(buffer) ? Content(buffer.data()) : None;
    }

    const std::string main = writable().path() + "zrm_login_key.dat";
    const std::string backup = writable().path() + "zrm_login_key_back.dat";
};

TEST_F(LoginKey, IsReadFromTheMainFileOrRestoredFromTheBackup) {
    const std::string longest(63, 'k'), tooLong(64, 'k');
    const struct {
        Content main, backup, key, mainAfterwards;
    } cases[] = {
        {None, None, "", None},
        {None, "", "", None},
        {"new\n", "old", "new\n", "new\n"},
        {"", "old", "old", "old"},
        {None, "old", "old", "old"},
        {"", None, None, ""},
        {"", "", None, ""},
        {longest, None, longest, longest},
        {tooLong, "old", None, tooLong},
        {None, tooLong, None, None},
    };
    for (const auto& files : cases) {
        SCOPED_TRACE(testing::Message() << files.main.value_or("(none)") << " / " << files.backup.value_or("(none)"));
        ASSERT_TRUE(ZRMStatusManager::removeLoginKey());
        if (files.main) writable().write("zrm_login_key.dat", *files.main);
        if (files.backup) writable().write("zrm_login_key_back.dat", *files.backup);

        EXPECT_EQ(read(ZRMStatusManager::getLoginKey), files.key);
        EXPECT_EQ(Files::read(main), files.mainAfterwards);
        EXPECT_EQ(Files::read(backup), files.backup);
    }
}

TEST_F(LoginKey, TheBackupKeepsTheFirstKeyAndOnlyTheOwnerReadsEither) {
    writable().write("zrm_login_key_back.dat", "");
    EXPECT_EQ(read(ZRMStatusManager::getLoginBackKey), None);

    EXPECT_TRUE(ZRMStatusManager::saveLoginKey("first"));
    EXPECT_TRUE(ZRMStatusManager::saveLoginKey("second"));
    EXPECT_EQ(read(ZRMStatusManager::getLoginKey), "second");
    EXPECT_EQ(read(ZRMStatusManager::getLoginBackKey), "first");
    EXPECT_EQ(read(ZRMStatusManager::getLoginBackKey, 5), None);
    for (const std::string& file : {main, backup}) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(LoginKey, AFullDiskFailsTheSaveAndKeepsTheOldKey) {
    ASSERT_TRUE(ZRMStatusManager::saveLoginKey("first"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit threeBytes{3, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &threeBytes);
    const bool saved = ZRMStatusManager::saveLoginKey("second");
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Files::read(main), "first");
}

// A directory in a file's place can be neither read, replaced nor removed, whoever runs the test.
TEST_F(LoginKey, AFileThatCannotBeOpenedIsNeverTakenForANewPlayer) {
    writable().write("zrm_login_key.dat/blocked", "");
    EXPECT_EQ(read(ZRMStatusManager::getLoginKey), None);
    EXPECT_FALSE(ZRMStatusManager::saveLoginKey("key"));

    fs::remove(backup);
    fs::rename(main, backup);
    EXPECT_EQ(read(ZRMStatusManager::getLoginKey), None);

    writable().write("zrm_login_key.dat", "key");
    EXPECT_FALSE(ZRMStatusManager::removeLoginKey());
    EXPECT_EQ(Files::read(main), "key");
}

class Settings : public EngineTest {
protected:
    static ZRMUserDefault& settings() { return *ZRMUserDefault::sharedDefault(); }
    Content file() const { return Files::read(writable().path() + "zrm_userdefault.json"); }
};

TEST_F(Settings, AreWrittenAtEveryChangeAndReadAtTheNextStart) {
    settings().saveData();
    EXPECT_EQ(file(), "{\"userdefault\":[\n\n]}");

    const std::string awkward = "\"a\\b/c\"\n\x01あ";
    EXPECT_TRUE(settings().getBool("help", true));
    settings().setBool("help", false);
    settings().setString("text", awkward);
    EXPECT_EQ(file(), R"({"userdefault":[
{"key":"help", "value":"false"},
{"key":"text", "value":"\"a\\b/c\"\n\u0001あ"}
]})");

    ZRMUserDefault::purge();
    EXPECT_FALSE(settings().getBool("help", true));
    EXPECT_EQ(settings().getString("text", ""), awkward);
}

TEST_F(Settings, ADamagedFileLosesOnlyWhatIsDamaged) {
    writable().write("zrm_userdefault.json", R"({"userdefault":[7, {"key":"number","value":0}, {"value":"false"},
        {"key":"upper","value":"TRUE"}, {"key":"twice","value":"false"}, {"key":"twice","value":"true"}]})");
    EXPECT_TRUE(settings().getBool("number", true));
    EXPECT_TRUE(settings().getBool("", true));
    EXPECT_FALSE(settings().getBool("upper", true));
    EXPECT_TRUE(settings().getBool("twice", false));

    for (const char* text : {"", "{", "[]", R"({"userdefault":7})"}) {
        writable().write("zrm_userdefault.json", text);
        settings().loadData();
        EXPECT_EQ(settings().getString("twice", "default"), "default") << text;
    }
}

} // namespace
