#pragma once

#include <map>
#include <string>

#include "server/Json.h"
#include "server/world/Text.h"

namespace server {

class Record;
struct World;

/// What the server says alike to every player of one language: the world's data in the form the game reads. It is put
/// together once, at the start, which also proves that the data has every key the game needs.
struct Catalogue {
    /// Stands for the address of the recommended-apps page, which depends on the name the server was reached by.
    static constexpr std::string_view RecommendUrlMark = "{recommend}";
    /// What asks for that page, the list of all the apps, in a language.
    static const char* recommendQuery(Language language) {
        return language == Language::Japanese ? "lang=ja" : "lang=en";
    }

    Catalogue(const Record& files, const World& world, Language language);

    std::map<std::string, std::string> answers;        ///< complete and ready to send, by operation
    std::map<std::string, std::string> recommendPages; ///< the HTML of the list and of each app, by query

    // Parts of answers that are completed for each call
    Rows notices;
    Fields presentNotice;
    Fields maintenance;
    std::string contactAddress;
    std::string contactSubject;
    std::string contactBody;
};

struct Catalogues {
    Catalogue ja;
    Catalogue en;

    const Catalogue& in(Language language) const { return language == Language::Japanese ? ja : en; }
};

} // namespace server
