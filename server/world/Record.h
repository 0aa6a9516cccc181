#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/Json.h"
#include "server/world/Text.h"

namespace server {

/// The world's data is faulty; the message says where and how.
struct WorldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The JSON text of each world file, by its name without ".json".
using WorldFiles = std::map<std::string, std::string>;

/// The files of server/world/, which the build compiles in.
WorldFiles builtInWorldFiles();

/// One object of the world's JSON, which knows where it is: a key that is missing or of the wrong type throws a
/// `WorldError` such as "stages[3].holemin must be a whole number".
class Record {
public:
    /// A record with each file as one of its keys.
    static Record parse(const WorldFiles& files);

    bool has(const std::string& key) const;
    double number(const std::string& key) const;
    int integer(const std::string& key) const;
    int integerOr(const std::string& key, int fallback) const;
    bool flag(const std::string& key) const;
    std::vector<int> integers(const std::string& key) const;
    std::string string(const std::string& key) const;
    /// From {"ja": ..., "en": ...}, or from a plain string that serves both languages.
    Text text(const std::string& key) const;
    Record child(const std::string& key) const;
    std::vector<Record> list(const std::string& key) const;

    /// These keys as the fields of an answer.
    Fields numbers(std::initializer_list<const char*> keys) const;
    Fields texts(Language language, std::initializer_list<const char*> keys) const;

private:
    Record(std::shared_ptr<const picojson::value> value, std::string path);

    std::string pathOf(const std::string& key) const;
    Record nested(const picojson::value& value, std::string path) const;
    template <class Type>
    const Type& expect(const picojson::value& value, const std::string& key, const char* what) const;
    int wholeNumber(const picojson::value& value, const std::string& key) const;

    std::shared_ptr<const picojson::value> m_value; ///< shares the ownership of the whole document
    std::string m_path;
};

} // namespace server
