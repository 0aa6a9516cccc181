#pragma once

#include "engine/core/Object.h"
#include "tavlo/TVLStringUtil.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace Tavlo {

/// Every text that the player reads, and the name of every picture with lettering, by key.
///
/// The texts come from "string_<language>.xml": the file of the device's language, or that of the default language
/// when the device's has none. The default language is also the game's one switch between Japanese and English.
class TVLLocalizedString : public engine::Object {
public:
    /// The text of the key. A key that the file lacks is reported as missing and gives "".
    static std::string getStringForKey(const std::string& key);

    /// The text of the key with the values in the places of its "%d" and "%s" (see `TVLStringUtil::fill`).
    template <class... Values>
    static std::string fillStringForKey(const std::string& key, const Values&... values) {
        return TVLStringUtil::fill(getStringForKey(key), values...);
    }

    static void setDefaultLanguage(const std::string& code);
    static std::string getDefaultLanguage();
    static bool isLanguageJapanese();
    /// English stands in for every language but Japanese.
    static bool isLanguageEnglish() { return !isLanguageJapanese(); }

    static std::string getFileName(const std::string& code);
    /// The whole string file that lookups read now; empty when there is none.
    static std::string getFileData(std::size_t* size = nullptr);

    static TVLLocalizedString* getInstance();
    /// Forgets the cached texts. The default language stays.
    static void purge();

    bool isAlreadyLoaded(const std::string& key) const;
    std::string getStringForKeyFromCache(const std::string& key) const;
    /// A key that is cached already keeps its first text.
    void cache(const std::string& key, const std::string& text);
    void preload(const std::string& key);

private:
    using Texts = std::unordered_map<std::string, std::string>;

    const Texts& textsInFile();

    Texts m_cache;
    std::string m_parsedFile;
    Texts m_parsedTexts;
};

} // namespace Tavlo
