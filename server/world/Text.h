#pragma once

#include <string>

namespace server {

enum class Language { Japanese, English };

/// One text in both languages.
struct Text {
    std::string ja;
    std::string en;

    const std::string& in(Language language) const { return language == Language::Japanese ? ja : en; }
};

} // namespace server
