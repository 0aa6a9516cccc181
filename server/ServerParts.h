#pragma once

#include "server/Clock.h"
#include "server/Dice.h"
#include "server/Server.h"
#include "server/Services.h"
#include "server/Site.h"
#include "server/accounts/Database.h"
#include "server/battle/Lobby.h"
#include "server/net/Listener.h"
#include "server/world/Catalogue.h"
#include "server/world/World.h"

namespace server {

/// What a running server is made of, in the order in which it is put together. The listener comes last: its thread
/// starts when all else is ready, and stops before anything else goes.
struct Server::Parts {
    Parts(const Options& options, const Record& worldFiles);

    World world;
    Catalogues catalogues;
    Database database;
    Clock clock;
    Dice dice;
    Services services{world, database, clock, dice};
    Lobby lobby{services};
    Site site;
    /// Answers every HTTP request; a `TestAccess` puts itself between this and the site.
    std::function<HttpResponse(const HttpRequest&)> respond = std::bind_front(&Site::respond, &site);
    Listener listener;
};

} // namespace server
