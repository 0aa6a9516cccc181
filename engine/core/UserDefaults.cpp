/*
 * Reads and writes one JSON object of texts without a cache: a read parses the whole file, and a
 * write loads it, merges the new values and writes it back.
 */
#include "engine/core/UserDefaults.h"

#include "engine/core/Files.h"
#include "engine/core/JsonParser.h"

#include <picojson.h>

namespace engine {
namespace {

std::string filePath() {
    return Files::writablePath() + std::string(UserDefaults::FileName);
}

picojson::object load() {
    picojson::value root;
    parseJson(root, Files::read(filePath()).value_or(""));
    // Any other root, such as an array, counts as an empty store.
    return root.is<picojson::object>() ? root.get<picojson::object>() : picojson::object{};
}

} // namespace

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) {
    // A missing key reads as JSON null, which is no string and so gives the fallback, as a number
    // would.
    const picojson::value value = load()[key];
    return value.is<std::string>() ? value.get<std::string>() : fallback;
}

bool UserDefaults::setString(const std::string& key, const std::string& value) {
    return setStrings({{key, value}});
}

bool UserDefaults::setStrings(const Values& values) {
    picojson::object stored = load();
    for (const auto& [key, value] : values) stored[key] = picojson::value(value);
    return Files::write(filePath(), picojson::value(stored).serialize(true), Files::Access::OwnerOnly);
}

} // namespace engine
