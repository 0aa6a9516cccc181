/*
 * Looks texts up by key in one XML file per language. The device's language, asked of Java, is
 * tried first, and the default language serves when that gives no file. The fixture writes an
 * English and a Japanese file into a temporary directory. Texts already found are kept in memory,
 * so a changed file shows for them after a purge.
 */
#include "tavlo/TVLLocalizedString.h"

#include "desktop/activity/JavaHost.h"
#include "engine/core/Files.h"
#include "tavlo/TavloActivity.h"
#include "tests/support/EngineTest.h"

namespace {

using Strings = Tavlo::TVLLocalizedString;

class LocalizedString : public EngineTest {
protected:
    LocalizedString() {
        engine::Files::setDirectories(writable().path(), writable().path());
        write("en", R"(<string key="yes">Yes</string>)");
        write("ja", R"(<string key="yes">はい</string><string key="no">いいえ</string>)");
    }
    // The default language outlives the test, so it is set back for the next one.
    ~LocalizedString() override { Strings::setDefaultLanguage("en"); }

    void write(const std::string& language, const std::string& elements) {
        writable().write(Strings::getFileName(language), "<texts>" + elements + "</texts>");
    }
};

TEST_F(LocalizedString, TheDevicesFileBeatsTheDefaultLanguage) {
    // There is no French file, so fr falls back on the default, as does a device whose method is
    // not defined. The first case gives a Japanese text yet counts as English: isLanguageEnglish
    // follows the default, not the file in use.
    const struct {
        const char *device, *fallback, *text;
    } cases[] = {
        {"ja", "en", "はい"}, {"en", "ja", "Yes"}, {"fr", "en", "Yes"}, {"fr", "ja", "はい"}, {nullptr, "ja", "はい"}};
    for (const auto& each : cases) {
        desktop::JavaHost java;
        if (each.device)
            java.define(Tavlo::ActivityClass, "getCurrentLanguage", [&] { return std::string(each.device); });
        // Without the purge the text found in the previous case would be given again.
        Strings::purge();
        Strings::setDefaultLanguage(each.fallback);
        EXPECT_EQ(Strings::getStringForKey("yes"), each.text);
        EXPECT_EQ(Strings::isLanguageEnglish(), each.fallback == std::string("en"));
    }
}

TEST_F(LocalizedString, TheFirstStringElementOfTheRootWinsWithAllItsText) {
    // The entries that say no are decoys: another element, a nested one, one without a key and a
    // later duplicate. The winner's text includes that of its inner element, so the pattern is "%d
    // & %s".
    write("en", R"(<note key="a">no</note><group><string key="a">no</string></group><string>no</string><!-- c -->
                   <string key="a">%d &amp; <b>%s</b></string><string key="a">no</string><string key="blank"/>)");
    EXPECT_EQ(Strings::fillStringForKey("a", 3, "more"), "3 & more");
    EXPECT_EQ(Strings::getStringForKey("blank"), "");
}

TEST_F(LocalizedString, AFoundTextIsKeptAndAMissingOneIsReportedAndSoughtAgain) {
    // This keeps "Yes" in memory, so the later change to "Aye" stays unseen until the purge, while
    // "no", missing at first, is read from the new file at once.
    Strings::getInstance()->preload("yes");
    EXPECT_EQ(Strings::getStringForKey("no"), "");
    EXPECT_EQ(takeProblems(), std::vector<std::string>{"missing text \"no\""});

    write("en", R"(<string key="yes">Aye</string><string key="no">Nay</string>)");
    EXPECT_EQ(Strings::getStringForKey("no"), "Nay");
    EXPECT_EQ(Strings::getStringForKey("yes"), "Yes");
    Strings::purge();
    EXPECT_EQ(Strings::getStringForKey("yes"), "Aye");
}

TEST_F(LocalizedString, ADamagedOrAbsentFileGivesEmptyTexts) {
    // The string element is left open, so the closing tag of the root does not match and the file
    // cannot be parsed.
    write("en", R"(<string key="yes">Yes)");
    EXPECT_EQ(Strings::getStringForKey("yes"), "");
    EXPECT_TRUE(takeProblems().at(0).starts_with("damaged file \"string_en.xml\""));

    Strings::setDefaultLanguage("fr");
    EXPECT_EQ(Strings::getStringForKey("yes"), "");
    EXPECT_EQ(takeProblems().size(), 1u);
}

} // namespace
