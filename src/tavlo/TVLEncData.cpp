/*
 * Keeps keyed values as elements of one XML document in memory and stores that document encrypted,
 * with libxml2 for the XML and OpenSSL for the cipher. Opening the store reads, decrypts and
 * parses the file, then falls back on the backup and last on a repair. The number and bool setters
 * turn their value into text and go through `setStringForKey`; the getters convert that text back.
 * `backup` works from the file and not from memory, so a `flush` must come first for recent
 * changes to be in it. The cipher pair, the path and the one instance are static state.
 */
#include "tavlo/TVLEncData.h"

#include <cstdlib>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"

namespace Tavlo {
namespace {

// An AES-128 key, the CBC vector and a cipher block are 16 bytes each, so one constant serves the
// length checks and the room for padding.
constexpr std::size_t BlockSize = 16;
// `repair` searches for both tags as plain text, so they must stay exactly as the stored files
// have them.
constexpr std::string_view OpeningTag = "<userDataRoot>";
constexpr std::string_view ClosingTag = "</userDataRoot>";

// The build's pair, which a caller may replace with its own. Neither is ever logged.
std::string cipherKey = ZORUMA_STORE_KEY;
std::string cipherIv = ZORUMA_STORE_IV;

// The values are those of OpenSSL's `enc` argument: 1 encrypts and 0 decrypts.
enum Direction { Decrypt = 0, Encrypt = 1 };

std::string runCipher(Direction direction, const std::string& input, const std::string& key, const std::string& iv) {
    if (key.size() != BlockSize || iv.size() != BlockSize) return {};
    const auto bytesOf = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);

    // Padding adds 1 to 16 bytes when encrypting: 15 bytes become 16, and 16 become 32. One spare
    // block is therefore enough.
    std::string output(input.size() + BlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodyLength = 0;
    int tailLength = 0;
    const bool done =
        context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytesOf(key), bytesOf(iv), direction) &&
        EVP_CipherUpdate(context.get(), out, &bodyLength, bytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + bodyLength, &tailLength);
    // Wrong padding shows only in the final step, when the body is already in the buffer, so a
    // failure discards everything.
    output.resize(done ? static_cast<std::size_t>(bodyLength + tailLength) : 0);
    return output;
}

// Gives "TVLEncData.dat_bak" beside the store; the path must have been initialised.
std::string backupPath() {
    return TVLEncData::getXMLFilePath() + "_bak";
}

// A missing file and one that cannot be decrypted both give an empty text.
std::string readPlainText(const std::string& path) {
    return TVLEncData::decryptAesCbcPKCS5Padding(engine::Files::read(path).value_or(""), cipherKey, cipherIv);
}

std::string dump(xmlDoc* document) {
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(document, &text, &length);
    return xml::take(text);
}

// A null document is refused before the write, so the file keeps its contents. An empty cipher
// text can only mean failure, as padding turns even an empty text into 16 bytes.
bool save(const xml::Document& document, const std::string& path) {
    if (!document) return false;
    const std::string cipher = TVLEncData::encryptAesCbcPKCS5Padding(dump(document.get()), cipherKey, cipherIv);
    return !cipher.empty() && engine::Files::write(path, cipher);
}

xml::Document parseWithinRoot(std::string_view prologue, std::string_view elements) {
    return xml::parse(fmt::format("{}{}{}{}", prologue, OpeningTag, elements, ClosingTag));
}

// Tries the value out in a small document, escaped as it would be in the file. The zero byte needs
// its own check, because `c_str` would hide all that follows it.
bool canHold(const std::string& value) {
    return value.find('\0') == value.npos &&
           parseWithinRoot("", xml::take(xmlEncodeSpecialChars(nullptr, xml::chars(value.c_str()))));
}

/// Whether a piece of a damaged text looks untouched. Noise is unlikely to stay within so few characters.
bool isIntact(std::string_view element) {
    constexpr std::string_view PlainCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_/<>\n";
    return element.find_first_not_of(PlainCharacters) == element.npos && parseWithinRoot("", element);
}

// Cuts the text into pieces that run from a "<" to the end of the next closing tag, and keeps the
// intact ones. "<a>1</a><b>#</b><c>2</c>" gives a and c, since "#" is no plain character. A piece
// can hold two elements: "<a/><b>x</b>" is taken whole.
std::string intactElements(std::string_view text) {
    std::string elements;
    while (true) {
        // A search that starts at "not found" finds nothing either, so only the last needs a check.
        const std::size_t start = text.find('<');
        const std::size_t end = text.find('>', text.find("</", text.find('>', start)));
        if (end == text.npos) return elements;
        if (const std::string_view element = text.substr(start, end + 1 - start); isIntact(element))
            elements += element;
        // Dropping the piece, kept or not, moves the search forward, so the loop ends.
        text.remove_prefix(end + 1);
    }
}

} // namespace

std::unique_ptr<TVLEncData> TVLEncData::m_spUserData;
std::string TVLEncData::m_sFilePath;
bool TVLEncData::m_sbIsFilePathInitialized = false;

// The purge comes first so that an open store is still written with the old pair.
void TVLEncData::setCipherSettings(const std::string& key, const std::string& iv) {
    purgeSharedUserData();
    cipherKey = key;
    cipherIv = iv;
}

// The path must be set before the file checks and the constructor, which all use it. The pointer
// belongs to the class and is valid until the next purge.
TVLEncData* TVLEncData::sharedUserData() {
    if (cipherKey.size() != BlockSize || cipherIv.size() != BlockSize) return nullptr;
    initXMLFilePath();
    // A lost file is taken from its backup as the store opens: only a store with neither starts empty.
    if (!isXMLFileExist() && !engine::Files::exists(backupPath()) && !createXMLFile()) return nullptr;
    if (!m_spUserData) m_spUserData.reset(new TVLEncData);
    return m_spUserData.get();
}

// The flush must precede the reset, which destroys the only copy of unsaved changes.
void TVLEncData::purgeSharedUserData() {
    flush();
    m_spUserData.reset();
    m_sbIsFilePathInitialized = false;
}

// If only the backup exists, the file reads as an empty text, fails to parse and leads to
// `recovery`. The file on disk is not rewritten here; the next flush does that.
TVLEncData::TVLEncData() {
    const std::string text = readPlainText(m_sFilePath);
    m_document = xml::parse(text);
    if (!m_document && engine::Files::exists(backupPath())) m_document = recovery();
    // With the backup damaged too, what can be saved of the file is better than a store that drops every change.
    if (!m_document) m_document = repair(text);
}

xmlNode* TVLEncData::findElement(const char* key) const {
    if (!key) return nullptr;
    xmlNode* element = xml::firstChildOfRoot(m_document);
    while (element && !xmlStrEqual(element->name, xml::chars(key))) element = xmlNextElementSibling(element);
    return element;
}

// An element that is present never gives the default: its text is either exactly "true" or counts
// as false.
bool TVLEncData::getBoolForKey(const char* key, bool defaultValue) const {
    return findElement(key) ? getStringForKey(key) == "true" : defaultValue;
}

// Text that is no number gives 0, not the default.
int TVLEncData::getIntegerForKey(const char* key, int defaultValue) const {
    return findElement(key) ? std::atoi(getStringForKey(key).c_str()) : defaultValue;
}

float TVLEncData::getFloatForKey(const char* key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double TVLEncData::getDoubleForKey(const char* key, double defaultValue) const {
    return findElement(key) ? std::strtod(getStringForKey(key).c_str(), nullptr) : defaultValue;
}

std::string TVLEncData::getStringForKey(const char* key, const std::string& defaultValue) const {
    const xmlNode* element = findElement(key);
    return element ? xml::take(xmlNodeGetContent(element)) : defaultValue;
}

void TVLEncData::setBoolForKey(const char* key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void TVLEncData::setIntegerForKey(const char* key, int value) {
    setStringForKey(key, std::to_string(value));
}

void TVLEncData::setFloatForKey(const char* key, float value) {
    setDoubleForKey(key, value);
}

// Six decimals are kept: 0.1234567 is stored as "0.123457".
void TVLEncData::setDoubleForKey(const char* key, double value) {
    setStringForKey(key, fmt::format("{:f}", value));
}

// Both checks run before the document is touched, so a refused value leaves the earlier one in
// place. Keys such as "1st" or "my key" are no XML names.
void TVLEncData::setStringForKey(const char* key, const std::string& value) {
    if (!key || !m_document) return;
    if (xmlValidateNCName(xml::chars(key), false) != 0 || !canHold(value)) {
        engine::warn(fmt::format("the encrypted store cannot hold the key \"{}\" or its value", key));
        return;
    }
    xmlNode* element = findElement(key);
    if (!element) element = xmlNewChild(xmlDocGetRootElement(m_document.get()), nullptr, xml::chars(key), nullptr);
    // Setting content would read "&" as the start of an entity; adding content takes the text as it is.
    xmlNodeSetContent(element, nullptr);
    xmlNodeAddContent(element, xml::chars(value.c_str()));
}

void TVLEncData::removeNodeOfKey(const char* key) {
    xmlNode* element = findElement(key);
    if (!element) return;
    // `xmlFreeNode` does not detach the node, so without this the document would still point to
    // freed memory.
    xmlUnlinkNode(element);
    xmlFreeNode(element);
}

bool TVLEncData::flush() {
    return m_spUserData && save(m_spUserData->m_document, m_sFilePath);
}

// A damaged file parses to null, which `save` refuses, so the earlier backup stays.
bool TVLEncData::backup() const {
    return save(xml::parse(readPlainText(m_sFilePath)), backupPath());
}

xml::Document TVLEncData::recovery() const {
    return xml::parse(readPlainText(backupPath()));
}

// CBC limits damage: a bad cipher block garbles its own 16 bytes and alters the next block, while
// the rest stays readable. The prologue is kept as found, so a damaged one can still make the
// result null. Without a closing tag the root comes back empty.
xml::Document TVLEncData::repair(const std::string& text) {
    m_repaired = true;
    std::string_view rest = text.c_str();
    std::string_view prologue;
    if (const std::size_t root = rest.find(OpeningTag); root != rest.npos) {
        prologue = rest.substr(0, root);
        rest.remove_prefix(root + OpeningTag.size());
    }
    const std::size_t end = rest.find(ClosingTag);
    return parseWithinRoot(prologue, end == rest.npos ? "" : intactElements(rest.substr(0, end)));
}

void TVLEncData::initXMLFilePath() {
    // Only the first call after a start or a purge gets past this line.
    if (std::exchange(m_sbIsFilePathInitialized, true)) return;
    m_sFilePath = engine::Files::writablePath() + "TVLEncData.dat";
}

bool TVLEncData::isXMLFileExist() {
    return engine::Files::exists(m_sFilePath);
}

bool TVLEncData::createXMLFile() {
    return save(parseWithinRoot("", ""), m_sFilePath);
}

std::string TVLEncData::encryptAesCbcPKCS5Padding(const std::string& plain, const std::string& key,
                                                  const std::string& iv) {
    return runCipher(Encrypt, plain, key, iv);
}

std::string TVLEncData::decryptAesCbcPKCS5Padding(const std::string& cipher, const std::string& key,
                                                  const std::string& iv) {
    return runCipher(Decrypt, cipher, key, iv);
}

} // namespace Tavlo
