/*
 * Tests an encrypted store of keyed values: its cipher against the openssl command, its XML
 * document, the typed values, and recovery from a damaged or lost file. The store is one shared
 * object that loads its file when it is asked for after a purge, so purging and asking again plays
 * a restart. Changes reach the file on a flush, and a purge saves them too. On loading, a whole
 * file is used as it is, then the backup is tried, then a repair of what can still be read.
 */
#include "tavlo/TVLEncData.h"

#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>

namespace {

using engine::Files;
using Tavlo::TVLEncData;

// AES-128 takes a key of 16 bytes, and CBC an initial vector of the same length.
const std::string key = "0123456789abcdef";
const std::string iv = "fedcba9876543210";

class EncData : public EngineTest {
protected:
    EncData() { TVLEncData::setCipherSettings(key, iv); }
    // The settings are shared by the whole process, so the build's pair has to be put back for the
    // tests that follow.
    ~EncData() override { TVLEncData::setCipherSettings(ZORUMA_STORE_KEY, ZORUMA_STORE_IV); }

    static TVLEncData* store() { return TVLEncData::sharedUserData(); }
    static std::string encrypt(const std::string& plain) {
        return TVLEncData::encryptAesCbcPKCS5Padding(plain, key, iv);
    }
    static std::string decrypt(const std::string& cipher) {
        return TVLEncData::decryptAesCbcPKCS5Padding(cipher, key, iv);
    }

    std::string file() const { return Files::read(writable().path() + "TVLEncData.dat").value_or(""); }
    // The purge comes first because it saves the old store, which would otherwise overwrite these
    // bytes.
    void restartWith(const std::string& bytes) const {
        TVLEncData::purgeSharedUserData();
        writable().write("TVLEncData.dat", bytes);
    }

    // The command wants key and vector in hex, so each character is printed as two digits: '0'
    // becomes 30. The data goes through files because it may hold any byte.
    std::string openssl(const std::string& options, const std::string& input) const {
        const std::string in = writable().write("in", input);
        const std::string command =
            fmt::format("openssl enc -aes-128-cbc {} -K {:02x} -iv {:02x} -in '{}' -out '{}.out'", options,
                        fmt::join(key, ""), fmt::join(iv, ""), in, in);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::read(in + ".out").value_or("");
    }
};

// A fixture of its own, as the constructor of EncData would replace the build's pair.
class EncDataBuild : public EngineTest {};

// Without a word from the game, the store is written with the pair that the build was given.
TEST_F(EncDataBuild, TheStoreIsReadyWithTheBuildsCipher) {
    TVLEncData* store = TVLEncData::sharedUserData();
    ASSERT_NE(store, nullptr);
    store->setIntegerForKey("gold", 7);
    EXPECT_TRUE(TVLEncData::flush());
    const std::string file = Files::read(writable().path() + "TVLEncData.dat").value_or("");
    EXPECT_EQ(TVLEncData::decryptAesCbcPKCS5Padding(file, ZORUMA_STORE_KEY, ZORUMA_STORE_IV),
              "<?xml version=\"1.0\"?>\n<userDataRoot><gold>7</gold></userDataRoot>\n");
}

TEST_F(EncData, TheCipherAgreesWithTheOpensslCommand) {
    // The lengths sit around the block of 16. 0 and 16 get a whole block of padding, 15 gets a
    // single byte and 33 reaches into a third block.
    for (const std::size_t length : {0, 15, 16, 33}) {
        const std::string plain(length, '\xe6');
        const std::string cipher = openssl("-e", plain);
        EXPECT_EQ(encrypt(plain), cipher);
        EXPECT_EQ(decrypt(cipher), plain);
    }
    // With -nopad the 32 bytes are encrypted as they stand, so their ending is read as padding. A
    // length of 0, one of 17 (octal 21), which is more than a block, and a 2 that follows a 1 are
    // all invalid and must give an empty text.
    for (const char* ending : {"\1\0", "\21\21", "\1\2"})
        EXPECT_EQ(decrypt(openssl("-nopad", std::string(30, 'a') + std::string(ending, 2))), "");
}

TEST_F(EncData, TheFileIsTheEncryptedDocument) {
    store()->setBoolForKey("on", true);
    store()->setIntegerForKey("gone", 1);
    store()->setDoubleForKey("half", 0.5);
    store()->removeNodeOfKey("gone");
    // Until the flush the file holds the empty document, whatever has been set.
    EXPECT_EQ(openssl("-d", file()), "<?xml version=\"1.0\"?>\n<userDataRoot/>\n");

    EXPECT_TRUE(TVLEncData::flush());
    EXPECT_EQ(openssl("-d", file()),
              "<?xml version=\"1.0\"?>\n<userDataRoot><on>true</on><half>0.500000</half></userDataRoot>\n");
}

TEST_F(EncData, ValuesSurviveARestartAsTheyWereGiven) {
    // Markup has to be escaped, and so does the carriage return, which an XML parser would
    // otherwise turn into a plain line feed.
    const std::string awkward = "樽 & <b> &amp; ]]>\r\n";
    store()->setStringForKey("text", "first");
    store()->setStringForKey("text", awkward);
    store()->setStringForKey("empty", "");
    store()->setStringForKey("shout", "TRUE");
    store()->setIntegerForKey("number", -3);
    // Written out with six decimals this has more than 300 characters, and it must come back
    // without loss.
    store()->setDoubleForKey("huge", -1e300);
    store()->setFloatForKey("quarter", 0.25f);
    TVLEncData::purgeSharedUserData();

    EXPECT_EQ(store()->getStringForKey("text"), awkward);
    // A stored empty text is a value, so the default is not used.
    EXPECT_EQ(store()->getStringForKey("empty", "default"), "");
    // Case matters: the stored TRUE reads as false and does not fall back on the default either.
    EXPECT_FALSE(store()->getBoolForKey("shout", true));
    EXPECT_EQ(store()->getIntegerForKey("number"), -3);
    EXPECT_EQ(store()->getDoubleForKey("huge"), -1e300);
    EXPECT_EQ(store()->getFloatForKey("quarter"), 0.25f);
    EXPECT_EQ(store()->getIntegerForKey("unset", 9), 9);
    EXPECT_FALSE(store()->hadRepaired());
}

TEST_F(EncData, WhatXmlCannotHoldIsRefusedAndSpoilsNothing) {
    store()->setStringForKey("name", "kept");
    // None of these can name an XML element: a space, a leading digit, no characters, markup, and
    // null.
    for (const char* badKey : {"two words", "1st", "", "a><b", static_cast<const char*>(nullptr)})
        store()->setIntegerForKey(badKey, 1);
    // A control character, a byte that is not UTF-8, and a zero byte, which needs the explicit
    // length to get into the string.
    for (const std::string& badValue : {std::string("\1"), std::string("\xff"), std::string("a\0b", 3)})
        store()->setStringForKey("name", badValue);
    TVLEncData::purgeSharedUserData();

    EXPECT_EQ(store()->getStringForKey("name"), "kept");
    // A document that loads without repair shows that no refused entry got into it.
    EXPECT_FALSE(store()->hadRepaired());
}

TEST_F(EncData, ThereIsNoStoreWithoutSettingsOrAWritableFile) {
    TVLEncData::setCipherSettings("", "");
    EXPECT_EQ(store(), nullptr);
    // A vector shorter than 16 bytes is refused.
    TVLEncData::setCipherSettings(key, "short");
    EXPECT_EQ(store(), nullptr);

    TVLEncData::setCipherSettings(key, iv);
    // The writable directory is now a plain file, so nothing can be created below it.
    Files::setDirectories(Files::packagePath(), writable().write("a file", ""));
    EXPECT_EQ(store(), nullptr);
}

TEST_F(EncData, ADamagedFileIsReplacedByTheBackupOfTheLastFlush) {
    store()->setIntegerForKey("gold", 1);
    TVLEncData::flush();
    store()->setIntegerForKey("gold", 2);
    // The backup copies what was last flushed: gold is 2 in memory but 1 in the file, hence the 1
    // after the restart.
    EXPECT_TRUE(store()->backup());

    restartWith("damaged");
    EXPECT_FALSE(store()->backup());
    EXPECT_EQ(store()->getIntegerForKey("gold"), 1);
    // The backup was whole, so taking it does not count as a repair.
    EXPECT_FALSE(store()->hadRepaired());
}

TEST_F(EncData, ALostFileIsTakenFromTheBackup) {
    store()->setIntegerForKey("gold", 1);
    TVLEncData::flush();
    EXPECT_TRUE(store()->backup());
    TVLEncData::purgeSharedUserData();
    std::filesystem::remove(writable().path() + "TVLEncData.dat");

    EXPECT_EQ(store()->getIntegerForKey("gold"), 1);
    EXPECT_FALSE(store()->hadRepaired());
    // A store that began from the backup must still be able to write a new main file.
    store()->setIntegerForKey("gold", 2);
    EXPECT_TRUE(TVLEncData::flush());
    TVLEncData::purgeSharedUserData();
    EXPECT_EQ(store()->getIntegerForKey("gold"), 2);
}

TEST_F(EncData, WithTheBackupDamagedTooTheFileIsRepairedAndKeepsWorking) {
    writable().write("TVLEncData.dat_bak", "damaged");
    // The first text cannot be decrypted, so nothing is saved and a gives its default. The second
    // decrypts, but c is never closed: repair keeps a and drops b, whose minus sign is not among
    // the characters it accepts.
    for (const std::string& damaged :
         {std::string("damaged"), encrypt("<userDataRoot><a>1</a><b>-2</b><c></userDataRoot>")}) {
        restartWith(damaged);
        EXPECT_TRUE(store()->hadRepaired());
        EXPECT_EQ(store()->getIntegerForKey("a", 9), damaged == "damaged" ? 9 : 1);
        EXPECT_EQ(store()->getIntegerForKey("b", 9), 9);
        store()->setIntegerForKey("b", 3);
        EXPECT_TRUE(TVLEncData::flush());
        TVLEncData::purgeSharedUserData();
        EXPECT_EQ(store()->getIntegerForKey("b"), 3);
        // The flush has written a whole document, so the next start needs no repair.
        EXPECT_FALSE(store()->hadRepaired());
    }
}

TEST_F(EncData, AFileThatCannotBeDecryptedStartsEmpty) {
    const std::string whole = encrypt("<userDataRoot><gold>1</gold></userDataRoot>");
    // The text of 43 characters is encrypted to 48 bytes. 47 and 49 bytes are no whole number of
    // blocks; 32 are, but the last block with the padding is gone, so the end no longer decrypts
    // to valid padding.
    for (const std::string& damaged : {std::string(), whole.substr(0, 47), whole + "x", whole.substr(0, 32)}) {
        restartWith(damaged);
        EXPECT_TRUE(store()->hadRepaired());
        EXPECT_EQ(store()->getIntegerForKey("gold", 9), 9);
        store()->setIntegerForKey("gold", 2);
        EXPECT_EQ(store()->getIntegerForKey("gold"), 2);
    }
}

TEST_F(EncData, RepairSavesThePlainElementsThatTheDamageMissed) {
    // The second text of each pair is the content of all saved elements, joined. Broken bytes, a
    // minus and a point keep b, c and d out of the first; unequal tags lose their element; a
    // broken opening tag of the root costs the element after it as well. Without the closing tag
    // of the root nothing is saved, but a document is still made.
    const std::pair<const char*, const char*> cases[] = {
        {"<userDataRoot><a>1</a><b>\x9f\x01</b><c>-1</c><d>0.5</d><e>ok</e></userDataRoot>", "1ok"},
        {"<userDataRoot><a>1</a><bx>2</by><c>3</c><empty/></userDataRoot>", "13"},
        {"<userDataRoot><a>1</a><b</userDataRoot>", "1"},
        {"<user#ataRoot><a>1</a><b>2</b></userDataRoot>", "2"},
        {"<userDataRoot><a>1</a>", ""}};
    for (const auto& [text, saved] : cases) {
        const Tavlo::xml::Document document = store()->repair(text);
        ASSERT_TRUE(document) << text;
        EXPECT_EQ(Tavlo::xml::take(xmlNodeGetContent(xmlDocGetRootElement(document.get()))), saved);
    }
}

TEST_F(EncData, AFlippedByteCostsOnlyItsNeighbours) {
    for (int index = 0; index < 20; ++index) store()->setIntegerForKey(fmt::format("key{}", index).c_str(), index + 1);
    TVLEncData::flush();
    std::string damaged = file();
    // In CBC a changed byte garbles its own block and one byte of the next, here 160 to 175 and
    // 176. The head takes 36 bytes and key0 to key8 14 each, so key9 fills 162 to 176. It is lost
    // with the end of key8, and key10 starts untouched at 177.
    damaged[160] ^= 1;
    restartWith(damaged);

    EXPECT_TRUE(store()->hadRepaired());
    EXPECT_EQ(store()->getIntegerForKey("key0"), 1);
    EXPECT_EQ(store()->getIntegerForKey("key9"), 0);
    EXPECT_EQ(store()->getIntegerForKey("key19"), 20);
}

TEST_F(EncData, AFileBeyondRepairIsLeftUntouched) {
    const std::string hopeless = encrypt("<?x#l<userDataRoot><a>1</a></userDataRoot>");
    restartWith(hopeless);
    // The store exists but takes no values, and its flush fails, so the file keeps its bytes.
    store()->setIntegerForKey("a", 2);
    EXPECT_EQ(store()->getIntegerForKey("a", 9), 9);
    EXPECT_FALSE(TVLEncData::flush());
    EXPECT_EQ(file(), hopeless);
}

} // namespace
