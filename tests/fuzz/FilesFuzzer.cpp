// The manifests, and every file that the game keeps on the device. A record is a file's name and its contents.

#include "api/ResourceManifest.h"
#include "app/SaveFiles.h"
#include "app/ZRMUserDefault.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMTreasureManager.h"
#include "desktop/activity/SandboxStore.h"
#include "engine/core/Files.h"
#include "engine/core/UserDefaults.h"
#include "shop/PendingPurchase.h"
#include "tavlo/TVLEncData.h"
#include "tavlo/TVLLocalizedString.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/fuzz/Stage.h"

#include <fmt/format.h>

namespace {

// Sixteen characters make one AES block, so the same text can serve as key and as initialisation
// vector.
const std::string CipherKey = "0123456789abcdef";

// Holds the parser to a rule: no accepted name may be empty, absolute, reserved or lead out of its
// directory. The check follows normalising, so "a/../../b" is seen as "../b" and aborts, which the
// fuzzer reports as a crash. A manifest that does not parse has no files to check.
void useManifest(const std::string& path) {
    const auto manifest = ResourceManifest::parseJson(Files::read(path).value());
    for (const ResourceManifest::File& file : manifest.value_or(ResourceManifest{}).files) {
        const std::filesystem::path name = std::filesystem::path(file.name.c_str()).lexically_normal();
        if (name.empty() || name.is_absolute() || *name.begin() == ".." || savefiles::isReserved(name.string()))
            std::abort();
    }
}

void useSettings(const std::string&) {
    ZRMUserDefault* settings = ZRMUserDefault::sharedDefault();
    // Stores the opposite of what was read, so that the setting really changes.
    settings->setBool("seen", !settings->getBool("seen", false));
}

void useMarks(const std::string&) {
    // Declares treasures 11 and 12: the sample file marks 12, and the call below adds 11 to it.
    ZRMTreasureManager::sharedManager()->loadMasterData(
        Json::parse(R"({"category": [{"t": [{"id": 11}, {"id": 12}]}]})"));
    ZRMTreasureManager::sharedManager()->addTreasure(11);
}

void useKey(const std::string&) {
    std::array<char, ZRMStatusManager::LoginKeyBufferSize> key;
    ZRMStatusManager::getLoginKey(key);
}

void useDefaults(const std::string&) {
    PendingPurchase::load().save();
}

void useTexts(const std::string&) {
    // The arguments fit the sample text, a number for its first placeholder and a string for its
    // second.
    TVLLocalizedString::fillStringForKey("code", 7, "text");
}

void useLedger(const std::string& path) {
    // Both callbacks do nothing; the run is about reading the ledger and acting on its entries.
    desktop::SandboxStore store(path, {[](const server::SandboxReceipt&) {}, [](int) {}});
    store.addObserver();
    store.update();
}

/// The contents are taken once as they are, and once as the text behind the cipher.
void useEncryptedStore(const std::string& path) {
    const std::string text = Files::read(path).value();
    TVLEncData::setCipherSettings(CipherKey, CipherKey);
    TVLEncData::initXMLFilePath();
    // Encrypting the input lets altered text get through decryption and reach the XML reader,
    // which altered ciphertext would seldom do.
    for (const std::string& bytes : {text, TVLEncData::encryptAesCbcPKCS5Padding(text, CipherKey, CipherKey)}) {
        if (!Files::write(TVLEncData::getXMLFilePath(), bytes)) return;
        TVLEncData* store = TVLEncData::sharedUserData();
        store->setIntegerForKey("n", store->getIntegerForKey("n"));
        store->setFloatForKey("x", store->getFloatForKey("x"));
        // Drops the shared store, so the next round reads the newly written file instead of the
        // values in memory.
        TVLEncData::purgeSharedUserData();
    }
}

// A kind of file, with the code that reads it and a sample to start from. The name is also the
// head of its record.
struct LocalFile {
    std::string_view name;
    void (*use)(const std::string& path);
    std::string sample;
};

std::string sampleLedger() {
    // A properly issued receipt gives the seed a matching signature, which random changes would
    // hardly ever hit upon.
    const server::SandboxReceipt receipt = server::SandboxReceipt::issue("knives").value();
    return fmt::format(R"([{{"data": {}, "signature": "{}", "answered": false, "n": 1}}])", Json::quote(receipt.data),
                       receipt.signature);
}

const std::vector<LocalFile>& localFiles() {
    // Built on first use rather than at start-up, so it does not depend on the order in which
    // other files' constants are set up.
    static const std::vector<LocalFile> files{
        {"res.json", useManifest, R"({"version": 3, "list": [{"n": "flash/a.sam", "v": 2}, {"n": "b.png", "v": 1}]})"},
        {savefiles::Settings, useSettings, R"({"userdefault": [{"key": "seen", "value": "true"}, 1]})"},
        {savefiles::TreasureMarks, useMarks, R"({"list": [{"treasureid": 12}]})"},
        {savefiles::LoginKey, useKey, std::string(32, 'a')},
        {savefiles::LoginKeyBackup, useKey, std::string(32, 'b')},
        {UserDefaults::FileName, useDefaults, R"({"gplay_purchase_data": "{\"a\": 1}", "n": 1})"},
        {"string_en.xml", useTexts, R"(<?xml version="1.0"?><a><string key="code">%04d &amp; %s%%</string></a>)"},
        {"ledger.json", useLedger, sampleLedger()},
        {"store", useEncryptedStore, R"(<?xml version="1.0"?><root><n>12</n><x>1.5</x><s>a&lt;</s></root>)"},
    };
    return files;
}

} // namespace

std::vector<std::string> fuzz::seeds() {
    std::vector<std::string> inputs;
    for (const LocalFile& file : localFiles()) inputs.push_back(record(std::string(file.name), file.sample));
    return inputs;
}

// One stage serves the whole input, so files written by earlier records are still there for later
// ones. Only names from the table are written at all.
void fuzz::run(std::string_view input) {
    const Stage stage;
    for (const Record& each : recordsOf(input)) {
        const auto file = std::ranges::find(localFiles(), each.head, &LocalFile::name);
        if (file != localFiles().end()) file->use(stage.writable().write(each.head, each.body));
    }
}
