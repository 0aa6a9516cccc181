/*
 * Checks the parts below the scene: the dictionary, file lookup and writing, stored settings, and
 * notifications. Each test stands alone and keeps its files in temporary directories. Several of
 * them set up a failure first, then check that older data or later calls are unharmed.
 */
#include "engine/core/Box.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Files.h"
#include "engine/core/NotificationCentre.h"
#include "engine/core/UserDefaults.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using CoreTest = EngineTest;

TEST_F(CoreTest, ADictionaryOwnsItsObjectsAndAKeyStoredAgainMovesLast) {
    Dictionary<Box<int>> numbers;
    numbers.set("a", Box<int>::create(1));
    numbers.set("b", Box<int>::create(2));
    // Once a frame has gone by, the boxes are alive only if the dictionary holds them.
    step();
    // Stores the very object that the key already holds: it must not be let go before it is taken
    // in again.
    numbers.set("a", numbers.find("a"));
    EXPECT_EQ(numbers.keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(unbox<int>(numbers.values().back()), 1);
    EXPECT_EQ(unbox<int>(numbers.find("c"), -1), -1);
}

TEST_F(CoreTest, LookupGoesThroughTheSearchPathsToThePackageRoot) {
    const TemporaryDirectory package;
    package.write("hd/a.txt", "packaged");
    package.write("b.txt", "root");
    writable().write("a.txt", "downloaded");
    Files::setDirectories(package.path(), writable().path());

    // A relative path is taken from the package and gets its closing slash.
    Files::setSearchPaths({"hd"});
    EXPECT_EQ(Files::searchPaths(), std::vector<std::string>{"hd/"});
    EXPECT_EQ(Files::read("a.txt"), "packaged");

    Files::setSearchPaths({writable().path()});
    EXPECT_EQ(Files::read("a.txt"), "downloaded");
    // No search path has this file, so the package's root is tried last.
    EXPECT_EQ(Files::read("b.txt"), "root");
    // A directory does not count as a file.
    EXPECT_FALSE(Files::exists("hd"));
    EXPECT_EQ(Files::read("c.txt"), std::nullopt);
}

TEST_F(CoreTest, AFailedWriteLeavesTheOldFile) {
    const std::string path = writable().write("file", "old");
    // A directory now occupies the name file.tmp, which makes the write fail while the old file is
    // untouched.
    writable().write("file.tmp/in the way", "");
    EXPECT_FALSE(Files::write(path, "new"));
    EXPECT_EQ(Files::read(path), "old");
}

TEST_F(CoreTest, UserDefaultsOutliveADamagedFile) {
    std::string bottomless;
    // A hundred thousand objects, one in another and none closed: a reader that calls itself for
    // each level without a limit would exhaust the stack.
    for (int level = 0; level < 100'000; ++level) bottomless += R"({"key":)";
    for (const std::string& damaged : {std::string(R"({"key": 1e999})"), bottomless, std::string("[1, 2")}) {
        writable().write("user_defaults.json", damaged);
        EXPECT_EQ(UserDefaults::getString("key", "none"), "none");
    }
    EXPECT_TRUE(UserDefaults::setString("key", "\"樽\"\n"));
    // Storing a second key must keep the first, with its quotes, line break and non-ASCII letter.
    EXPECT_TRUE(UserDefaults::setString("other", ""));
    EXPECT_EQ(UserDefaults::getString("key"), "\"樽\"\n");
}

TEST_F(CoreTest, AnObserverRemovedDuringDeliveryIsNotCalled) {
    int first = 0, second = 0;
    NotificationCentre::addObserver(&first, "closed", [&](Object*) {
        // The first observer removes itself and the second in the middle of a delivery. The second
        // must be skipped at once, and the next post reaches neither.
        NotificationCentre::removeObserver(&first);
        NotificationCentre::removeObserver(&second);
        ++first;
    });
    NotificationCentre::addObserver(&second, "closed", [&](Object*) { ++second; });
    NotificationCentre::post("closed");
    NotificationCentre::post("closed");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

} // namespace
