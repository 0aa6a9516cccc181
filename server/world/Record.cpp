/*
 * Joins the world's files into one JSON object and reads values out of it by key, checking the
 * type of each. A record pairs a pointer into that shared document with the path that led there,
 * and child and list extend the path as they go down. A failed check throws a WorldError that
 * names this path. Integers pass through wholeNumber, which in turn uses expect.
 */
#include "server/world/Record.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace server {

Record::Record(std::shared_ptr<const picojson::value> value, std::string path)
    : m_value(std::move(value)), m_path(std::move(path)) {}

Record Record::parse(const WorldFiles& files) {
    auto root = std::make_shared<picojson::value>(picojson::object{});
    for (const auto& [name, json] : files) {
        std::string error;
        const auto rest = picojson::parse(root->get<picojson::object>()[name], json.begin(), json.end(), &error);
        // picojson stops after the first complete value, so "{} x" would pass without this look at
        // what follows it.
        if (error.empty() && !std::all_of(rest, json.end(), [](unsigned char c) { return std::isspace(c); }))
            error = "there is text after the end";
        if (!error.empty()) throw WorldError(fmt::format("{}: {}", name, error));
    }
    return {root, ""};
}

std::string Record::pathOf(const std::string& key) const {
    return m_path.empty() ? key : m_path + '.' + key;
}

Record Record::nested(const picojson::value& value, std::string path) const {
    if (!value.is<picojson::object>()) throw WorldError(path + " must be an object");
    // The aliasing constructor of shared_ptr points at the part but keeps the whole document
    // alive, so value must lie inside that document. The new record may thus outlive this one.
    return {{m_value, &value}, std::move(path)};
}

template <class Type>
const Type& Record::expect(const picojson::value& value, const std::string& key, const char* what) const {
    if (!value.is<Type>()) throw WorldError(fmt::format("{} must be {}", pathOf(key), what));
    return value.get<Type>();
}

int Record::wholeNumber(const picojson::value& value, const std::string& key) const {
    const double number = expect<double>(value, key, "a whole number");
    // The bound is tested before the cast, which is undefined for a double outside the range of
    // int. 2.5 fails the first test and 3000000000 the second.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        throw WorldError(pathOf(key) + " must be a whole number");
    return static_cast<int>(number);
}

bool Record::has(const std::string& key) const {
    return m_value->contains(key);
}

double Record::number(const std::string& key) const {
    // For an absent key, picojson's get returns a null value, so the type check in expect catches
    // missing keys as well.
    return expect<double>(m_value->get(key), key, "a number");
}

int Record::integer(const std::string& key) const {
    return wholeNumber(m_value->get(key), key);
}

int Record::integerOr(const std::string& key, int fallback) const {
    // Only an absent key takes the fallback; one with a wrong type still throws.
    return has(key) ? integer(key) : fallback;
}

bool Record::flag(const std::string& key) const {
    const int value = integer(key);
    if (value != 0 && value != 1) throw WorldError(pathOf(key) + " must be 0 or 1");
    return value == 1;
}

std::vector<int> Record::integers(const std::string& key) const {
    std::vector<int> result;
    for (const auto& element : expect<picojson::array>(m_value->get(key), key, "a list"))
        result.push_back(wholeNumber(element, key));
    return result;
}

std::string Record::string(const std::string& key) const {
    return expect<std::string>(m_value->get(key), key, "a text");
}

Text Record::text(const std::string& key) const {
    if (!m_value->get(key).is<picojson::object>()) return {string(key), string(key)};
    const Record languages = child(key);
    return {languages.string("ja"), languages.string("en")};
}

Record Record::child(const std::string& key) const {
    return nested(m_value->get(key), pathOf(key));
}

std::vector<Record> Record::list(const std::string& key) const {
    std::vector<Record> result;
    // The size of the result so far is the index of the element at hand, so the first stage gets
    // the path "stages[0]".
    for (const auto& element : expect<picojson::array>(m_value->get(key), key, "a list"))
        result.push_back(nested(element, fmt::format("{}[{}]", pathOf(key), result.size())));
    return result;
}

Fields Record::numbers(std::initializer_list<const char*> keys) const {
    Fields fields;
    for (const char* key : keys) fields.emplace(key, number(key));
    return fields;
}

Fields Record::texts(Language language, std::initializer_list<const char*> keys) const {
    Fields fields;
    for (const char* key : keys) fields.emplace(key, text(key).in(language));
    return fields;
}

} // namespace server
