#pragma once

#include <string>

#include "engine/core/Box.h"
#include "engine/core/Dictionary.h"
#include "tavlo/Prelude.h"

/// The game's own settings, such as which help the player has seen: texts by key, read from a JSON file on first use
/// and written back whole after every change.
class ZRMUserDefault : public Object {
public:
    static ZRMUserDefault* sharedDefault();
    static void purge();

    ZRMUserDefault() { loadData(); }

    std::string getString(const std::string& key, const std::string& defaultValue) const;
    void setString(const std::string& key, const std::string& value);
    /// True only for exactly the text "true".
    bool getBool(const std::string& key, bool defaultValue) const;
    void setBool(const std::string& key, bool value);

    /// Replaces the settings by those entries of the file that are sound.
    void loadData();
    void saveData() const;

private:
    using Text = Box<std::string>;

    Dictionary<Text> m_values;
};
