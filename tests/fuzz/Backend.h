#pragma once

#include "server/Clock.h"
#include "server/Dice.h"
#include "server/Site.h"
#include "server/accounts/Belongings.h"
#include "server/accounts/Database.h"
#include "server/battle/Lobby.h"

#include <deque>

namespace fuzz {

/// A fresh server without its sockets and its thread, which would only slow a fuzzer down.
class Backend {
public:
    /// Somebody with an account, and with a battle socket that only notes what it is sent.
    struct Player final : server::BattleSocket {
        void send(std::string message) override { heard.push_back(std::move(message)); }
        void close() override {}

        std::string loginKey;
        std::vector<std::string> heard;
    };

    Backend();

    /// Registers a player, who has this tool in the first ready slot if there is such a tool.
    Player& newPlayer(server::ToolKind tool = {});
    server::HttpResponse respond(const server::HttpRequest& request) const { return m_site.respond(request); }
    std::string call(const Player& player, const std::string& operation, const std::string& form = "") const;
    /// Registers for an online battle and takes a seat.
    void join(Player& player);
    void advanceTime(std::chrono::milliseconds duration);

    server::Lobby& lobby() { return m_lobby; }
    static const server::World& world();

private:
    std::deque<Player> m_players;
    server::Database m_database{""};
    server::Clock m_clock{server::Clock::Time{std::chrono::years(56)}};
    server::Dice m_dice{1};
    server::Services m_services{world(), m_database, m_clock, m_dice};
    server::Lobby m_lobby{m_services};
    server::Site m_site;
};

} // namespace fuzz
