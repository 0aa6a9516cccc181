#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Texts by key that outlast the run, kept in one owner-only file of the writable directory. Every change is on disk
/// when its call returns.
class UserDefaults {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr std::string_view FileName = "user_defaults.json";

    static std::string getString(const std::string& key, const std::string& fallback = {});
    /// False when the file could not be written.
    static bool setString(const std::string& key, const std::string& value);
    /// Several values in one write, for those that must never be found without each other.
    static bool setStrings(const Values& values);
};

} // namespace engine
