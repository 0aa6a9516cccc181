/*
 * Drives the game server's site and lobby by plain calls, with no network between. The world and
 * its catalogues are loaded once per process and shared, while accounts, players and the clock
 * belong to each backend.
 */
#include "tests/fuzz/Backend.h"

#include "api/Json.h"
#include "battle/rules/Frames.h"
#include "engine/core/Files.h"
#include "server/accounts/Account.h"
#include "server/world/Catalogue.h"
#include "server/world/Record.h"
#include "server/world/World.h"

namespace fuzz {
namespace {

// The order of the members matters: the world is loaded from the files, and the catalogues are
// built from both.
struct Contents {
    server::Record files = server::Record::parse(server::builtInWorldFiles());
    server::World world = server::World::load(files);
    server::Catalogues catalogues{{files, world, server::Language::Japanese},
                                  {files, world, server::Language::English}};
};

const Contents& contents() {
    static const Contents loaded;
    return loaded;
}

} // namespace

Backend::Backend() : m_site(m_services, contents().catalogues, engine::Files::programDirectory() + "package") {}

const server::World& Backend::world() {
    return contents().world;
}

Backend::Player& Backend::newPlayer(server::ToolKind tool) {
    // A deque does not move its elements when it grows at the end, so the returned reference stays
    // valid as more players join.
    Player& player = m_players.emplace_back();
    player.loginKey = server::Account::create(m_services, "Anne");
    if (world().toolLevel(tool)) {
        server::Account account = server::Account::byKey(m_services, player.loginKey).value();
        account.putInSlot(1, account.addTool(tool));
    }
    return player;
}

std::string Backend::call(const Player& player, const std::string& operation, const std::string& form) const {
    return respond({.method = "POST", .path = "/api/" + operation, .loginKey = player.loginKey, .body = form}).body;
}

// The key from the registration call is what the lobby's first message must carry, together with
// the login key.
void Backend::join(Player& player) {
    const std::string key = Json::parse(call(player, "onBattleOnlinePlayerRegist.api"))["battlekey"].asString();
    m_lobby.onOpen(player);
    m_lobby.onMessage(player, frames::encode(frames::Register{player.loginKey, key}));
}

void Backend::advanceTime(std::chrono::milliseconds duration) {
    // The clock moves first, since only then are the timers within this duration due.
    m_clock.set(m_clock.now() + duration);
    m_clock.runDueTimers();
}

} // namespace fuzz
