#pragma once

#include <string>

#include "server/Services.h"
#include "server/net/Http.h"

namespace server {

struct Catalogues;

/// Answers the game's ".api" operations: finds the operation, checks the player's key, and runs it as one transaction,
/// which is on disk before the answer leaves and is undone when the operation is refused.
class Api {
public:
    Api(const Services& services, const Catalogues& catalogues) : m_services(services), m_catalogues(catalogues) {}

    HttpResponse answer(const std::string& operation, const HttpRequest& request) const;

private:
    std::string run(const std::string& operation, const HttpRequest& request) const;

    Services m_services;
    const Catalogues& m_catalogues;
};

} // namespace server
