/*
 * Puts the server's parts together and passes calls from other threads on to them. `start` builds
 * the parts and turns an exception into an error text. Requests reach the site through `respond`,
 * and timers run either from the listener's tick or from `setTime`.
 */
#include "server/Server.h"

#include <fmt/format.h>

#include "server/ServerParts.h"
#include "server/world/Record.h"

namespace server {

Server::Parts::Parts(const Options& options, const Record& worldFiles)
    : world(World::load(worldFiles)), catalogues{{worldFiles, world, Language::Japanese},
                                                 {worldFiles, world, Language::English}},
      database(options.dataDirectory), clock(options.time), dice(options.seed.value_or(std::random_device{}())),
      site(services, catalogues, options.packageDirectory),
      listener(options.listen, options.trustedProxies,
               {.http = [this](const HttpRequest& request) { return respond(request); },
                .battle = &lobby,
                .tick =
                    [this] {
                        // A clock that has been set leaves its timers to `setTime`, so they do not
                        // run from the tick.
                        if (!clock.isSet()) clock.runDueTimers();
                    }}) {}

Server::StartResult Server::start(const Options& options) {
    try {
        // Parts refer to each other by reference and the listener's functions capture `this`, so
        // the struct must stay where it was built.
        auto parts = std::make_unique<Parts>(options, Record::parse(builtInWorldFiles()));
        return {std::unique_ptr<Server>(new Server(std::move(parts))), ""};
    } catch (const WorldError& error) {
        return {nullptr, fmt::format("The data in server/world is faulty: {}.", error.what())};
    } catch (const std::exception& error) {
        return {nullptr, error.what()};
    }
}

Server::Server(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

Server::~Server() = default;

const std::string& Server::url() const {
    return m_parts->listener.url();
}

const World& Server::world() const {
    return m_parts->world;
}

Clock::Time Server::now() const {
    return m_parts->clock.now();
}

void Server::setTime(Clock::Time time) {
    m_parts->clock.set(time);
    if (!m_parts->clock.hasDueTimer()) return;
    // The timers' actions work on data of the server's thread, so they are run there and not on
    // the caller's.
    m_parts->listener.call([this] { m_parts->clock.runDueTimers(); });
    m_parts->listener.flush();
}

} // namespace server
