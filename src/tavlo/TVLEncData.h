#pragma once

#include <memory>
#include <string>

#include "tavlo/XmlDocument.h"

namespace Tavlo {

/// The encrypted counterpart of the engine's user defaults: an XML document, one element for each key, stored with
/// AES-128-CBC. Changes stay in memory until `flush` or the purge. A lost or damaged file is replaced by the backup or,
/// when there is none or it is damaged too, by what `repair` can save of it.
///
/// The key and the initialisation vector are settings of the build (ZORUMA_STORE_KEY and ZORUMA_STORE_IV), so the
/// store is ready without a call; `setCipherSettings` replaces them for a caller that brings its own.
class TVLEncData {
public:
    /// The key and the initialisation vector, 16 bytes each.
    static void setCipherSettings(const std::string& key, const std::string& iv);

    /// Null when the cipher settings are not 16 bytes each, and when the file cannot be created.
    static TVLEncData* sharedUserData();
    static void purgeSharedUserData();

    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    float getFloatForKey(const char* key, float defaultValue = 0) const;
    double getDoubleForKey(const char* key, double defaultValue = 0) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = "") const;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    /// A key that is no XML name or a value that XML cannot hold is refused, since it would make the file unreadable.
    void setStringForKey(const char* key, const std::string& value);
    void removeNodeOfKey(const char* key);

    /// Whether the store was written.
    static bool flush();
    /// Copies the file, as last flushed, to the backup. A damaged file never replaces the backup.
    bool backup() const;
    /// The backup's document, or null.
    xml::Document recovery() const;
    /// A document of those elements of a damaged plain text that are whole and hold only letters, digits and "_".
    xml::Document repair(const std::string& text);
    /// Whether values may have been lost when the store was opened.
    bool hadRepaired() const { return m_repaired; }

    /// The store keeps this path until it is purged, wherever the writable directory moves.
    static void initXMLFilePath();
    static const std::string& getXMLFilePath() { return m_sFilePath; }
    static bool isXMLFileExist();
    /// Writes an empty store; false when it could not be written.
    static bool createXMLFile();

    /// Empty when the key or the vector is not 16 bytes long.
    static std::string encryptAesCbcPKCS5Padding(const std::string& plain, const std::string& key,
                                                 const std::string& iv);
    /// Empty also when the cipher text is not made of whole blocks or its padding is wrong.
    static std::string decryptAesCbcPKCS5Padding(const std::string& cipher, const std::string& key,
                                                 const std::string& iv);

private:
    TVLEncData();

    xmlNode* findElement(const char* key) const;

    static std::unique_ptr<TVLEncData> m_spUserData;
    static std::string m_sFilePath;
    static bool m_sbIsFilePathInitialized;

    xml::Document m_document; ///< null when nothing could be saved of a damaged file, which then stays untouched
    bool m_repaired = false;
};

} // namespace Tavlo
