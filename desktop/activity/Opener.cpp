/*
 * Passes addresses to `xdg-open` through the launcher. A mail is first built into a "mailto:"
 * address and then takes the same way through `openUrl`, so one check covers both, and an address
 * enters the opened list only after it has passed.
 */
#include "desktop/activity/Opener.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <fmt/format.h>
#include <strings.h>

#include "engine/core/Diagnostics.h"

namespace desktop {
namespace {

bool isSafeToOpen(const std::string& url) {
    const auto startsWith = [&](const char* start) { return strncasecmp(url.c_str(), start, std::strlen(start)) == 0; };
    return (startsWith("http://") || startsWith("https://") || startsWith("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char character) { return std::iscntrl(character); });
}

/// Percent-encodes one field of a "mailto:" address, whose line breaks are CR LF (RFC 6068).
std::string mailField(std::string_view text) {
    constexpr std::string_view PlainCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    std::string field;
    for (const char character : text) {
        // A line feed stands for the whole line break and a carriage return is dropped, so
        // "a\r\nb" and "a\nb" both become "a%0D%0Ab".
        if (PlainCharacters.find(character) != PlainCharacters.npos)
            field += character;
        else if (character == '\n')
            field += "%0D%0A";
        else if (character != '\r')
            field += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return field;
}

} // namespace

void Opener::openUrl(const std::string& url, Launcher::Failure failed) {
    if (!isSafeToOpen(url)) {
        engine::warn("refused to open an address that is not http, https or mailto");
        return;
    }
    m_opened.push_back(url);
    m_launcher.launch({"xdg-open", url}, std::move(failed));
}

void Opener::composeMail(const std::string& address, const std::string& copyAddress, const std::string& subject,
                         const std::string& body, Launcher::Failure failed) {
    std::string url =
        fmt::format("mailto:{}?subject={}&body={}", mailField(address), mailField(subject), mailField(body));
    if (!copyAddress.empty()) url += "&cc=" + mailField(copyAddress);
    openUrl(url, std::move(failed));
}

} // namespace desktop
