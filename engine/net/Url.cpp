/*
 * Takes addresses apart with libcurl's URL parser: both public functions hand their strings to one
 * helper, which applies them in turn to a single handle and then reads out the parts.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

std::string partOf(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK) return {};
    // libcurl allocates the part, so the owner frees it after the return value has been copied. A
    // part that the address lacks gives an empty string.
    const std::unique_ptr<char, decltype(&curl_free)> owner(value, curl_free);
    return value;
}

/// Each step is read relative to the one before.
std::optional<Url> follow(std::initializer_list<const char*> steps) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    for (const char* step : steps) {
        // The flag admits schemes that libcurl cannot transfer. After the path "/a/b", the link
        // "c?d=1" leads to the target "/a/c?d=1".
        if (curl_url_set(url.get(), CURLUPART_URL, step, CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return std::nullopt;
    }
    const std::string host = partOf(url.get(), CURLUPART_HOST);
    const std::string query = partOf(url.get(), CURLUPART_QUERY);
    return Url{
        .text = partOf(url.get(), CURLUPART_URL),
        .scheme = partOf(url.get(), CURLUPART_SCHEME),
        .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
        .port = partOf(url.get(), CURLUPART_PORT),
        .target = partOf(url.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query),
    };
}

} // namespace

std::optional<Url> Url::parse(const std::string& text) {
    return follow({text.c_str()});
}

std::optional<Url> Url::resolve(const std::string& base, const std::string& link) {
    return follow({base.c_str(), link.c_str()});
}

} // namespace engine
