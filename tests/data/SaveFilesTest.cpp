/*
 * Tests the two files that hold the login key and the file of user settings, using real files in
 * the test's writable directory. For the key, the central distinction is between an empty one,
 * which means a new player, and a failed read, which must not be mistaken for that. The main file
 * is read first and restored from the backup when it has no key. The settings tests look at the
 * exact text on disk and then drop the shared instance to force a new read.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/ZRMUserDefault.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;
using Content = std::optional<std::string>;

// Stands for an operation that returned false. An empty string is a different answer: the call
// succeeded and found no key.
constexpr auto None = std::nullopt;

class LoginKey : public EngineTest {
protected:
    // The buffer starts out as zeros, so it ends properly even if the operation writes nothing.
    // The text stops at the first zero byte, and 64 bytes hold a key of up to 63 characters.
    static Content read(bool (*operation)(std::span<char>), std::size_t bufferSize = 64) {
        std::vector<char> buffer(bufferSize);
        return operation(buffer) ? Content(buffer.data()) : None;
    }

    /// A directory in a file's place can be neither read, replaced nor removed, whoever runs the test.
    static constexpr const char* Blocked = "(blocked)";
    // Makes put do nothing, so the path must have been cleared beforehand.
    static constexpr const char* Missing = "(missing)";

    static void put(const std::string& path, const std::string& content) {
        if (content == Blocked) {
            // The inner directory keeps the outer one from being empty, since an empty one could
            // simply be removed.
            ASSERT_TRUE(fs::create_directories(path + "/inside"));
        } else if (content != Missing) {
            ASSERT_TRUE(Files::write(path, content));
        }
    }
    static std::string contents(const std::string& path) {
        // Asked first, because reading a directory as a file would make it look missing.
        if (fs::is_directory(path)) return Blocked;
        return Files::read(path).value_or(Missing);
    }
    static std::string printable(const std::string& content) {
        if (content.empty()) return "(empty)";
        return content.size() < 16 && content.find('\0') == content.npos ? content
                                                                         : fmt::format("{} bytes", content.size());
    }
    void clear() const {
        // Removes whole trees, as a blocked path is a directory with something in it.
        for (const std::string& path : {main, backup}) fs::remove_all(path);
    }

    const std::string main = writable().path() + "zrm_login_key.dat";
    const std::string backup = writable().path() + "zrm_login_key_back.dat";
};

// Every state of the two files: a key in either is the player's, and he is new only where neither can hold one.
TEST_F(LoginKey, IsReadFromTheMainFileOrRestoredFromTheBackup) {
    // These sit on the limits: 63 characters just fit the buffer with their closing zero, 64 do
    // not and count as no key, and 32 zero bytes read as an empty one.
    const std::string longest(63, 'k'), tooLong(64, 'k'), zeros(32, '\0');
    // A usable main key wins whatever the backup is. Otherwise a usable backup key is returned
    // and, unless the path is blocked, copied to the main file. If neither gives a key, one
    // blocked file is enough to make the read fail; without one the result is empty. A main file
    // without a key stays as it is when there is nothing to restore.
    const struct {
        std::string main, backup;
        Content key;
        std::string mainAfterwards;
    } cases[] = {
        {Missing, Missing, "", Missing},
        {Missing, "", "", Missing},
        {Missing, tooLong, "", Missing},
        {Missing, Blocked, None, Missing},
        {Missing, "old", "old", "old"},
        {"", Missing, "", ""},
        {"", "", "", ""},
        {"", tooLong, "", ""},
        {"", Blocked, None, ""},
        {"", "old", "old", "old"},
        {tooLong, Missing, "", tooLong},
        {tooLong, "", "", tooLong},
        {tooLong, tooLong, "", tooLong},
        {tooLong, Blocked, None, tooLong},
        {tooLong, "old", "old", "old"},
        {Blocked, Missing, None, Blocked},
        {Blocked, "", None, Blocked},
        {Blocked, tooLong, None, Blocked},
        {Blocked, Blocked, None, Blocked},
        {Blocked, "old", "old", Blocked},
        {"new", Missing, "new", "new"},
        {"new", "", "new", "new"},
        {"new", tooLong, "new", "new"},
        {"new", Blocked, "new", "new"},
        {"new", "old", "new", "new"},
        {"new\n", "old", "new\n", "new\n"},
        {longest, Missing, longest, longest},
        {zeros, Missing, "", zeros},
        {zeros, "old", "old", "old"},
    };
    for (const auto& files : cases) {
        SCOPED_TRACE(testing::Message() << printable(files.main) << " / " << printable(files.backup));
        clear();
        put(main, files.main);
        put(backup, files.backup);

        EXPECT_EQ(read(ZRMStatusManager::getLoginKey), files.key);
        EXPECT_EQ(contents(main), files.mainAfterwards);
        // Reading must not alter the backup in any of the cases.
        EXPECT_EQ(contents(backup), files.backup);
        // Comparing an empty optional with a string also gives "unequal", so failed reads are
        // skipped here along with the found keys.
        if (files.key != "") continue;

        // The new player's key replaces whatever held none.
        EXPECT_TRUE(ZRMStatusManager::saveLoginKey("mine"));
        EXPECT_EQ(read(ZRMStatusManager::getLoginKey), "mine");
        EXPECT_EQ(read(ZRMStatusManager::getLoginBackKey), "mine");
    }
}

TEST_F(LoginKey, TheBackupKeepsTheFirstKeyAndOnlyTheOwnerReadsEither) {
    // An empty backup is a failure for getLoginBackKey, although getLoginKey treats an empty file
    // as a new player.
    writable().write("zrm_login_key_back.dat", "");
    EXPECT_EQ(read(ZRMStatusManager::getLoginBackKey), None);

    EXPECT_TRUE(ZRMStatusManager::saveLoginKey("first"));
    // The second save changes the main file alone, because the backup already holds a key.
    EXPECT_TRUE(ZRMStatusManager::saveLoginKey("second"));
    EXPECT_EQ(read(ZRMStatusManager::getLoginKey), "second");
    EXPECT_EQ(read(ZRMStatusManager::getLoginBackKey), "first");
    // "first" needs six bytes with its closing zero, so a buffer of five must fail and not return
    // a shortened key.
    EXPECT_EQ(read(ZRMStatusManager::getLoginBackKey, 5), None);
    for (const std::string& file : {main, backup}) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(LoginKey, AFullDiskFailsTheSaveAndKeepsTheOldKey) {
    ASSERT_TRUE(ZRMStatusManager::saveLoginKey("first"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers the soft limit and keeps the hard one, because an ordinary process could not raise
    // that again.
    const rlimit threeBytes{3, before.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &threeBytes);
    // "second" has six bytes and breaks off after three. The old key survives only if the new one
    // is not written straight over it.
    const bool saved = ZRMStatusManager::saveLoginKey("second");
    // Restored before the checks, so that their own output is not limited too.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Files::read(main), "first");
}

// A directory in a file's place can be neither read, replaced nor removed, whoever runs the test.
TEST_F(LoginKey, AFileThatCannotBeOpenedIsNeverTakenForANewPlayer) {
    writable().write("zrm_login_key.dat/blocked", "");
    EXPECT_EQ(read(ZRMStatusManager::getLoginKey), None);
    EXPECT_FALSE(ZRMStatusManager::saveLoginKey("key"));

    // Moves the blocked directory to the backup's place. The main file is now missing, but a
    // backup that cannot be read may still hold a key.
    fs::remove(backup);
    fs::rename(main, backup);
    EXPECT_EQ(read(ZRMStatusManager::getLoginKey), None);

    writable().write("zrm_login_key.dat", "key");
    // If the backup cannot be removed, the main key must stay as well, so a failed removal leaves
    // the player's key readable.
    EXPECT_FALSE(ZRMStatusManager::removeLoginKey());
    EXPECT_EQ(Files::read(main), "key");
}

class Settings : public EngineTest {
protected:
    // Fetches the instance anew each time, since purge replaces it within a test.
    static ZRMUserDefault& settings() { return *ZRMUserDefault::sharedDefault(); }
    Content file() const { return Files::read(writable().path() + "zrm_userdefault.json"); }
};

TEST_F(Settings, AreWrittenAtEveryChangeAndReadAtTheNextStart) {
    // Even without a setting the file is a complete JSON object with an empty list.
    settings().saveData();
    EXPECT_EQ(file(), "{\"userdefault\":[\n\n]}");

    // Covers a quote, a backslash, a line break, a control character and a letter outside ASCII.
    // The slash and the letter are written as they are, the others escaped.
    const std::string awkward = "\"a\\b/c\"\n\x01あ";
    EXPECT_TRUE(settings().getBool("help", true));
    settings().setBool("help", false);
    settings().setString("text", awkward);
    EXPECT_EQ(file(), R"({"userdefault":[
{"key":"help", "value":"false"},
{"key":"text", "value":"\"a\\b/c\"\n\u0001あ"}
]})");

    // The next access creates a new instance, which has to get its values from the file.
    ZRMUserDefault::purge();
    EXPECT_FALSE(settings().getBool("help", true));
    EXPECT_EQ(settings().getString("text", ""), awkward);
}

TEST_F(Settings, ADamagedFileLosesOnlyWhatIsDamaged) {
    // Written before the first access, which reads it. Entries that are no object, lack a key or
    // have a value that is no string are passed over, so the default applies. "TRUE" is a valid
    // string but not "true" and therefore reads as false; of two entries with the same key the
    // later one counts.
    writable().write("zrm_userdefault.json", R"({"userdefault":[7, {"key":"number","value":0}, {"value":"false"},
        {"key":"upper","value":"TRUE"}, {"key":"twice","value":"false"}, {"key":"twice","value":"true"}]})");
    EXPECT_TRUE(settings().getBool("number", true));
    EXPECT_TRUE(settings().getBool("", true));
    EXPECT_FALSE(settings().getBool("upper", true));
    EXPECT_TRUE(settings().getBool("twice", false));

    for (const char* text : {"", "{", "[]", R"({"userdefault":7})"}) {
        writable().write("zrm_userdefault.json", text);
        // "twice" was loaded as "true" before, so getting the default shows that loading a broken
        // file also discards the old values.
        settings().loadData();
        EXPECT_EQ(settings().getString("twice", "default"), "default") << text;
    }
}

} // namespace
