/*
 * Keeps one set of addresses for the whole process, filled from build-time macros at the first
 * call of current, which useServer can redirect to a single server.
 */
#include "api/BuildSettings.h"

BuildSettings& BuildSettings::current() {
    static BuildSettings settings{
        .apiUrl = ZORUMA_API_URL,
        .resourceUrl = ZORUMA_RESOURCE_URL,
        .onlineBattleServerURL = ZORUMA_BATTLE_URL,
        .publisherUrl = ZORUMA_PUBLISHER_URL,
        .developerUrl = ZORUMA_DEVELOPER_URL,
        .operatorPageUrl = ZORUMA_OPERATOR_PAGE_URL,
        .inquiryAddress = ZORUMA_INQUIRY_ADDRESS,
    };
    return settings;
}

// Trailing slashes are removed first, as the appended paths bring their own.
bool BuildSettings::useServer(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;

    const std::string base(url);
    apiUrl = base + "/api/";
    resourceUrl = base + "/res/";
    onlineBattleServerURL = "ws" + base.substr(std::string_view("http").size()) + "/battle"; // https becomes wss
    return true;
}
