/*
 * Looks texts up by key in two stages: a cache of texts already asked for, then the parsed string
 * file. The file's contents are read and compared at each cache miss, so a changed file or
 * language is noticed there, while cached texts stay until `purge`. The default language lives
 * outside the instance and thus survives a purge.
 */
#include "tavlo/TVLLocalizedString.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "tavlo/TVLPlatformUtil.h"
#include "tavlo/XmlDocument.h"

namespace Tavlo {
namespace {

std::string defaultLanguage = "en";

// With "en" as default, a device set to "fr" reads "string_fr.xml" if it exists and
// "string_en.xml" otherwise.
std::string currentFileName() {
    const std::string name = TVLLocalizedString::getFileName(TVLPlatformUtil::getLanguage().value_or(defaultLanguage));
    return engine::Files::exists(name) ? name : TVLLocalizedString::getFileName(defaultLanguage);
}

} // namespace

std::string TVLLocalizedString::getStringForKey(const std::string& key) {
    TVLLocalizedString* strings = getInstance();
    if (strings->isAlreadyLoaded(key)) return strings->getStringForKeyFromCache(key);

    const Texts& texts = strings->textsInFile();
    const auto found = texts.find(key);
    if (found == texts.end()) {
        engine::reportMissing("text", key);
        return {};
    }
    // An empty text is not cached, so its key goes back to the file each time.
    if (!found->second.empty()) strings->cache(key, found->second);
    return found->second;
}

// A screen asks for dozens of new keys while it builds itself, so the file is parsed again only when it has changed.
const TVLLocalizedString::Texts& TVLLocalizedString::textsInFile() {
    std::string file = getFileData();
    // Both members start empty, so a missing file gives no texts and is not parsed.
    if (file == m_parsedFile) return m_parsedTexts;

    // The contents are remembered even when they are damaged, so the same damage is reported once
    // and not at each lookup.
    m_parsedFile = std::move(file);
    m_parsedTexts.clear();
    const xml::Document document = xml::parse(m_parsedFile);
    if (!document && !m_parsedFile.empty()) engine::reportDamaged(currentFileName(), "it is not well-formed XML");
    for (xmlNode* element = xml::firstChildOfRoot(document); element; element = xmlNextElementSibling(element)) {
        // Other elements and those without a key are skipped. Of two entries with the same key the
        // first wins.
        if (xmlStrEqual(element->name, xml::chars("string")) && xmlHasProp(element, xml::chars("key")))
            m_parsedTexts.try_emplace(xml::take(xmlGetProp(element, xml::chars("key"))),
                                      xml::take(xmlNodeGetContent(element)));
    }
    return m_parsedTexts;
}

void TVLLocalizedString::setDefaultLanguage(const std::string& code) {
    defaultLanguage = code;
}

std::string TVLLocalizedString::getDefaultLanguage() {
    return defaultLanguage;
}

// This asks for the default language, not the device's: a Japanese device with the default "en"
// may read "string_ja.xml" and still get false here.
bool TVLLocalizedString::isLanguageJapanese() {
    return defaultLanguage == "ja";
}

std::string TVLLocalizedString::getFileName(const std::string& code) {
    return "string_" + code + ".xml";
}

std::string TVLLocalizedString::getFileData(std::size_t* size) {
    std::string file = engine::Files::read(currentFileName()).value_or("");
    if (size) *size = file.size();
    return file;
}

TVLLocalizedString* TVLLocalizedString::getInstance() {
    return engine::Singleton<TVLLocalizedString>::get();
}

void TVLLocalizedString::purge() {
    engine::Singleton<TVLLocalizedString>::purge();
}

bool TVLLocalizedString::isAlreadyLoaded(const std::string& key) const {
    return m_cache.contains(key);
}

std::string TVLLocalizedString::getStringForKeyFromCache(const std::string& key) const {
    const auto found = m_cache.find(key);
    return found == m_cache.end() ? "" : found->second;
}

void TVLLocalizedString::cache(const std::string& key, const std::string& text) {
    m_cache.try_emplace(key, text);
}

// The result is dropped; what counts is that the lookup leaves the text in the shared instance's
// cache.
void TVLLocalizedString::preload(const std::string& key) {
    getStringForKey(key);
}

} // namespace Tavlo
