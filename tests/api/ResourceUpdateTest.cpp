/*
 * Drives the resource updater through whole cycles with a temporary package, a temporary cache and
 * a local server. A cycle first copies what the cache lacks from the package, then compares
 * manifests with the server and downloads what is newer. The fixture listens as the delegate and
 * writes down each callback as a line, so the tests compare the exact course of a cycle as well as
 * the files it leaves behind.
 */
#include <filesystem>

#include <fmt/format.h>

#include "api/ZRMResourceManager.h"
#include "api/ZRMResourceManagerEnglish.h"
#include "engine/core/Files.h"
#include "tests/support/ApiTest.h"

namespace {

using Lines = std::vector<std::string>;
using Manager = ZRMResourceManager;

// A version of 2 with a.png at 1 gives {"version":2,"list":[{"n":"a.png","v":1}]}. Names are not
// escaped, which lets a test put a JSON escape into one.
std::string manifest(int version, const std::vector<ResourceManifest::File>& files) {
    Lines entries;
    for (const auto& file : files) entries.push_back(fmt::format(R"({{"n":"{}","v":{}}})", file.name, file.version));
    return fmt::format(R"({{"version":{},"list":[{}]}})", version, fmt::join(entries, ","));
}

/// A package of two files in version 1, an empty cache, and a resource server that has nothing yet.
class ResourceUpdate : public ApiTest, ZRMResourceManagerDelegate, ZRMResourceManagerEnglishDelegate {
protected:
    ResourceUpdate() {
        // The package keeps its files in a folder per density, but the cache does not: hd/a.png is
        // copied to a.png.
        Files::setDirectories(package.path(), writable().path());
        Files::setSearchPaths({"hd"});
        package.write("hd/res.json", packaged);
        package.write("hd/a.png", "packaged a");
        package.write("hd/flash/win/b.png", "packaged b");
        manager().setDefinitionFactor("hd");
        manager().setDelegate(this);
        english().setDefinitionFactor("hd");
        english().setDelegate(this);
    }

    static Manager& manager() { return *Manager::getInstance(); }
    static ZRMResourceManagerEnglish& english() { return *ZRMResourceManagerEnglish::getInstance(); }

    void serve(const std::string& name, LoopbackHttpServer::Answer answer) {
        server.answer("/res/qvt/hd/" + name, answer);
    }
    std::string cached(const std::string& name) const {
        // The marker tells an absent file from an empty one.
        return Files::read(writable().path() + name).value_or("(none)");
    }

    /// What the listener hears until the cycle ends or waits.
    Lines heard() {
        wait(0.5f);
        // Hands over the lines and empties the list, so each call returns only what came since the
        // last one.
        return std::exchange(m_heard, {});
    }
    Lines verify(ResourceUpdater& updater = manager()) {
        updater.verify();
        return heard();
    }
    Lines resume() {
        manager().resumeLoad();
        return heard();
    }

    TemporaryDirectory package;
    const std::string packaged = manifest(1, {{"a.png", 1}, {"flash/win/b.png", 1}});

private:
    void count(const char* what, int done, int total) { m_heard.push_back(fmt::format("{} {}/{}", what, done, total)); }

    void resourceManagerWillStartCopy(Manager* m) override { count("copy", m->getCopyNumCurrent(), m->getCopyNum()); }
    void resourceManagerDidCopy(Manager* m) override { count("copied", m->getCopyNumCurrent(), m->getCopyNum()); }
    void resourceManagerDidEndCopy(Manager*) override { m_heard.push_back("all copied"); }
    void resourceManagerWillStartLoad(Manager* m) override { count("load", m->getLoadNumCurrent(), m->getLoadNum()); }
    void resourceManagerDidLoad(Manager* m) override { count("loaded", m->getLoadNumCurrent(), m->getLoadNum()); }
    void resourceManagerDidLoadError(Manager*) override { m_heard.push_back("load error"); }
    void resourceManagerDidEndLoad(Manager*) override { m_heard.push_back("all loaded"); }
    void resourceManagerDidEndVerify(Manager*) override { m_heard.push_back("done"); }
    void resourceManagerDidEndVerifyError(Manager*) override { m_heard.push_back("failed"); }
    void resourceManagerEnglishDidEndVerify(ZRMResourceManagerEnglish*) override { m_heard.push_back("English done"); }
    void resourceManagerEnglishDidEndVerifyError(ZRMResourceManagerEnglish*) override {
        m_heard.push_back("English failed");
    }

    Lines m_heard;
};

TEST_F(ResourceUpdate, TheFirstStartCopiesThePackageAFileAFrameAndNeedsNoServer) {
    // Nothing answers at this address, and the cycle must still end well on the package alone.
    BuildSettings::current().useServer(LoopbackHttpServer::deadUrl());
    manager().verify();
    EXPECT_EQ(cached("a.png"), "packaged a");
    EXPECT_EQ(cached("flash/win/b.png"), "(none)");
    step();
    EXPECT_EQ(cached("flash/win/b.png"), "packaged b");
    // The manifest is written after the last file, so a copy broken off half way is not taken for
    // a complete one.
    EXPECT_EQ(cached("res.json"), "(none)");

    EXPECT_EQ(heard(), (Lines{"copy 0/2", "copied 1/2", "copied 2/2", "all copied", "done"}));
    EXPECT_EQ(cached("res.json"), packaged);
    EXPECT_EQ(verify(), Lines{"done"});
}

TEST_F(ResourceUpdate, ANewPackageCopiesWhatIsLostButKeepsALaterDownload) {
    // The cached version 0 is older than the package's 1, which starts a copy. There a.png is at 5
    // against 1 and stays, while b.png has the right version but no file, so it alone is copied.
    writable().write("res.json", manifest(0, {{"a.png", 5}, {"flash/win/b.png", 1}}));
    writable().write("a.png", "downloaded a");
    EXPECT_EQ(verify(), (Lines{"copy 0/1", "copied 1/1", "all copied", "done"}));
    EXPECT_EQ(cached("a.png"), "downloaded a");
    EXPECT_EQ(cached("flash/win/b.png"), "packaged b");
}

TEST_F(ResourceUpdate, ACutDownloadHarmsNothingAndIsResumedAtThatFile) {
    verify();
    // Against the package, c.png is new, b.png is unchanged and a.png has gone up, which makes two
    // downloads in the order of the list.
    const std::string served = manifest(2, {{"c.png", 1}, {"flash/win/b.png", 1}, {"a.png", 2}});
    serve("res.json", {.body = served});
    serve("c.png", {.body = "served c"});
    serve("a.png", {.body = "served a", .fault = LoopbackHttpServer::Fault::CutShort});
    EXPECT_EQ(verify(), (Lines{"load 0/2", "loaded 1/2", "load error"}));
    // A broken download leaves the old file and the old manifest in place.
    EXPECT_EQ(cached("a.png"), "packaged a");
    EXPECT_EQ(cached("res.json"), packaged);

    // An empty body is an error too, even with a good status. The resumed cycle starts at 1/2, as
    // c.png is already stored.
    serve("a.png", {.body = ""});
    EXPECT_EQ(resume(), (Lines{"load 1/2", "loaded 1/2", "load error"}));

    serve("a.png", {.body = "served a"});
    serve("c.png", {.status = 500}); // not asked for again
    manager().resumeLoad();          // a second tap on the retry button starts no second download
    EXPECT_EQ(resume(), (Lines{"load 1/2", "loaded 1/2", "loaded 2/2", "all loaded", "done"}));
    EXPECT_EQ(cached("a.png"), "served a");
    EXPECT_EQ(cached("c.png"), "served c");
    EXPECT_EQ(cached("res.json"), served);
    // The manifest that was replaced is kept under this name.
    EXPECT_EQ(cached("res.json.old"), packaged);
    EXPECT_EQ(server.requests().back().method, "GET");
    EXPECT_EQ(server.requests().back().header("UserAgent"), "qvt-zodu-android-1.3.12");
}

TEST_F(ResourceUpdate, AFileThatCannotBeStoredIsALoadError) {
    verify();
    // The cache holds a.png as a file, so no folder of that name can be made. The download itself
    // succeeds and only the storing fails.
    serve("res.json", {.body = manifest(2, {{"a.png/inside.png", 1}})});
    serve("a.png/inside.png", {.body = "served"});
    EXPECT_EQ(verify(), (Lines{"load 0/1", "load error"}));
}

TEST_F(ResourceUpdate, OnlyANewerServerVersionCountsEvenWithNoFileChanged) {
    verify();
    // The version of the whole list is still 1, so the higher number of a.png is not looked at.
    serve("res.json", {.body = manifest(1, {{"a.png", 9}})});
    EXPECT_EQ(verify(), Lines{"done"});

    // Now the list is newer but no file is: nothing is downloaded, yet the manifest is stored.
    const std::string served = manifest(2, {{"a.png", 1}});
    serve("res.json", {.body = served});
    EXPECT_EQ(verify(), (Lines{"all loaded", "done"}));
    EXPECT_EQ(cached("res.json"), served);
}

TEST_F(ResourceUpdate, ResumingAfterAnEmptyManifestFetchesItAgain) {
    verify();
    serve("res.json", {.body = ""});
    EXPECT_EQ(verify(), Lines{"load error"});

    serve("res.json", {.body = manifest(2, {{"a.png", 2}})});
    serve("a.png", {.body = "served a"});
    // The first count is 0/0 because no list is known yet when the cycle resumes. It becomes 0/1
    // once the manifest has arrived.
    EXPECT_EQ(resume(), (Lines{"load 0/0", "load 0/1", "loaded 1/1", "all loaded", "done"}));
}

TEST_F(ResourceUpdate, AHostileOrBrokenManifestFailsBeforeAnyDownload) {
    verify();
    // Besides text that is no manifest, these have a version in quotes, no list, an entry that is
    // no object, an entry without a version and a name that is a number.
    Lines manifests = {
        "<html>",
        "[]",
        R"({"list":[]})",
        R"({"version":"2","list":[]})",
        R"({"version":2})",
        R"({"version":2,"list":[7]})",
        R"({"version":2,"list":[{"n":"c.png"}]})",
        R"({"version":2,"list":[{"n":7,"v":1}]})",
    };
    // The names are empty, mean a folder, lead out of the cache, contain a null character, or
    // belong to files in which the game keeps its own data. Spellings such as a doubled slash must
    // not hide the latter.
    for (const char* name : {"", ".", "flash/", "/tmp/c.png", "../c.png", "flash/../../c.png", "c\\u0000.png",
                             "zrm_login_key.dat", ".//zrm_login_key_back.dat", "zrm_login_key.dat.tmp/c.png",
                             "zrm_userdefault.json", "zrm_j_self_treasure_new.json", "user_defaults.json"}) {
        // The valid c.png stands before the bad name, so a check made file by file during the
        // download would already have asked for it.
        manifests.push_back(manifest(2, {{"c.png", 1}, {name, 1}}));
    }
    for (const std::string& served : manifests) {
        serve("res.json", {.body = served});
        EXPECT_EQ(verify(), Lines{"failed"}) << served;
    }
    EXPECT_EQ(cached("res.json"), packaged);
    // Only the manifest was ever requested.
    for (const auto& request : server.requests()) EXPECT_EQ(request.path, "/res/qvt/hd/res.json");
}

TEST_F(ResourceUpdate, ADamagedPackageOrCacheFailsTheCycle) {
    package.write("hd/flash/win/b.png", "");
    // An empty file in the package counts as damaged. The first file has been copied by then, but
    // the manifest is not stored.
    EXPECT_EQ(verify(), (Lines{"copy 0/2", "copied 1/2", "failed"}));
    EXPECT_EQ(cached("res.json"), "(none)");

    package.write("hd/flash/win/b.png", "packaged b");
    // The cached manifest cannot be parsed. That fails one cycle, and the next must recover
    // without outside help.
    writable().write("res.json", "{");
    EXPECT_EQ(verify(), Lines{"failed"});
    EXPECT_EQ(verify().back(), "done") << "a damaged cache must not lock the player out for good";
}

TEST_F(ResourceUpdate, ANewCycleSilencesTheOneUnderWay) {
    manager().verify();
    // The first cycle gets as far as announcing its copy, hence the line twice. From there on only
    // the second is heard, or the later lines would be doubled as well.
    EXPECT_EQ(verify(), (Lines{"copy 0/2", "copy 0/2", "copied 1/2", "copied 2/2", "all copied", "done"}));
    manager().verify();
    EXPECT_EQ(verify(), Lines{"done"});
}

TEST_F(ResourceUpdate, AStartAtTheOtherDensityFillsTheCacheWithThatFoldersPictures) {
    package.write("half/res.json", packaged);
    package.write("half/a.png", "half a");
    package.write("half/flash/win/b.png", "half b");
    // Both folders have the same manifest, so only the change of folder can cause a copy.
    const auto startIn = [this](const std::string& folder) {
        Files::setSearchPaths({folder});
        manager().setDefinitionFactor(folder);
        return verify();
    };
    verify();

    EXPECT_EQ(startIn("half"), (Lines{"copy 0/2", "copied 1/2", "copied 2/2", "all copied", "done"}));
    EXPECT_EQ(cached("a.png"), "half a");
    EXPECT_EQ(cached("flash/win/b.png"), "half b");
    EXPECT_EQ(cached("res.json"), packaged);
    EXPECT_EQ(startIn("half"), Lines{"done"});

    // Going back counts as a change too, and the pictures are copied anew.
    EXPECT_EQ(startIn("hd").front(), "copy 0/2");
    EXPECT_EQ(cached("a.png"), "packaged a");
    EXPECT_EQ(startIn("hd"), Lines{"done"});
}

TEST_F(ResourceUpdate, ACacheFilledBeforeItNotedItsFolderIsKeptOnlyAtItsOwnDensity) {
    package.write("half/res.json", packaged);
    package.write("half/a.png", "half a");
    package.write("half/flash/win/b.png", "half b");
    const std::string served = manifest(2, {{"a.png", 1}, {"flash/win/b.png", 1}, {"c.png", 2}});
    const auto fillAsBefore = [&] {
        writable().write("res.json", served);
        writable().write("a.png", "packaged a");
        writable().write("flash/win/b.png", "packaged b");
        writable().write("c.png", "downloaded c");
        // Without this file the cache does not say which folder it was filled from.
        std::filesystem::remove(writable().path() + "res.json.set");
    };
    serve("res.json", {.body = served});

    fillAsBefore();
    // The cached pictures match the package of this density, and the server has the same version
    // 2, so nothing is copied or loaded.
    EXPECT_EQ(verify(), Lines{"done"});
    EXPECT_EQ(cached("c.png"), "downloaded c");
    EXPECT_EQ(cached("res.json"), served);

    fillAsBefore();
    Files::setSearchPaths({"half"});
    manager().setDefinitionFactor("half");
    server.answer("/res/qvt/half/res.json", {.body = served});
    server.answer("/res/qvt/half/c.png", {.body = "served half c"});
    // The cached pictures are not those of this folder, so the package is copied again. That takes
    // the cache back to version 1, and the server's version 2 then brings c.png in the new
    // density.
    EXPECT_EQ(verify().front(), "copy 0/2");
    EXPECT_EQ(cached("a.png"), "half a");
    EXPECT_EQ(cached("c.png"), "served half c");
    EXPECT_EQ(cached("res.json"), served);
}

TEST_F(ResourceUpdate, TheEnglishSetHasAManifestOfItsOwn) {
    verify();
    // The package has no English manifest yet, so this set fails although the main one is
    // complete.
    EXPECT_EQ(verify(english()), Lines{"English failed"});

    package.write("hd/res_en.json", manifest(1, {{"a_en.png", 1}}));
    package.write("hd/a_en.png", "packaged English a");
    // This delegate only hears how the cycle ends, so no counts appear.
    EXPECT_EQ(verify(english()), Lines{"English done"});
    EXPECT_EQ(cached("a_en.png"), "packaged English a");
    EXPECT_EQ(server.requests().back().path, "/res/qvt/hd/res_en.json");
}

} // namespace
