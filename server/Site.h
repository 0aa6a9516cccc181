#pragma once

#include <filesystem>
#include <functional>

#include "server/api/Api.h"
#include "server/net/Http.h"
#include "server/world/Text.h"

namespace server {

/// Every HTTP address of the server: the operations, the resource folders and the recommended-apps page.
class Site {
public:
    static constexpr std::string_view ApiPath = "/api/";
    static constexpr std::string_view ResourcePath = "/res/qvt/";
    static constexpr std::string_view RecommendPath = "/recommend";

    Site(const Services& services, const Catalogues& catalogues, std::filesystem::path packageDirectory);

    HttpResponse respond(const HttpRequest& request) const;

    /// The page's address under the scheme and the name by which `request` reached this server.
    static std::string recommendUrl(const HttpRequest& request, Language language);

private:
    HttpResponse resource(std::string_view encodedName) const;
    HttpResponse recommendPage(const HttpRequest& request) const;

    Api m_api;
    const Catalogues& m_catalogues;
    std::filesystem::path m_packageDirectory;
};

} // namespace server
