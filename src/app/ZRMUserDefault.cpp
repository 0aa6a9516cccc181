/*
 * Holds the settings in memory as texts and mirrors them to a JSON file. The constructor loads the
 * file, reads are answered from memory, and each setter writes the whole file again. Booleans take
 * the same path as the texts "true" and "false".
 */
#include "app/ZRMUserDefault.h"

#include <fmt/format.h>

#include "app/SaveFiles.h"
#include "engine/core/Singleton.h"

namespace {

std::string asText(bool value) {
    return value ? "true" : "false";
}

} // namespace

ZRMUserDefault* ZRMUserDefault::sharedDefault() {
    return Singleton<ZRMUserDefault>::get();
}

void ZRMUserDefault::purge() {
    Singleton<ZRMUserDefault>::purge();
}

std::string ZRMUserDefault::getString(const std::string& key, const std::string& defaultValue) const {
    return unbox(m_values.find(key), defaultValue);
}

void ZRMUserDefault::setString(const std::string& key, const std::string& value) {
    m_values.set(key, Text::create(value));
    saveData();
}

bool ZRMUserDefault::getBool(const std::string& key, bool defaultValue) const {
    // A missing key yields the default's own text and so the default; a stored "1" or "TRUE" reads
    // as false.
    return getString(key, asText(defaultValue)) == asText(true);
}

void ZRMUserDefault::setBool(const std::string& key, bool value) {
    setString(key, asText(value));
}

void ZRMUserDefault::loadData() {
    m_values.clear();
    for (const Json& entry : savefiles::readJson(savefiles::Settings)["userdefault"].items()) {
        const Json key = entry["key"], value = entry["value"];
        // An entry whose key or value is not a string is skipped, and the rest still load.
        if (key.isString() && value.isString()) m_values.set(key.asString(), Text::create(value.asString()));
    }
}

void ZRMUserDefault::saveData() const {
    std::vector<std::string> entries;
    for (const std::string& key : m_values.keys()) {
        // Doubled braces print as single ones, giving {"key":"help", "value":"true"} for `help`
        // set to true.
        entries.push_back(
            fmt::format(R"({{"key":{}, "value":{}}})", Json::quote(key), Json::quote(m_values.find(key)->value)));
    }
    savefiles::write(savefiles::Settings, fmt::format("{{\"userdefault\":[\n{}\n]}}", fmt::join(entries, ",\n")));
}
