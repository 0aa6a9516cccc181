#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/Server.h"
#include "server/TestAccess.h"
#include "server/world/World.h"
#include "tests/server/Client.h"

using namespace server;
using namespace std::chrono_literals;

constexpr int TwinDaggers = 1; ///< an equip tool of five levels that sells for 40 KP a level
constexpr int Bread = 4;       ///< a use tool that sells for 20 KP

inline std::unique_ptr<Server> startOrThrow(const Options& options) {
    auto [running, error] = Server::start(options);
    if (!running) throw std::runtime_error(error);
    return std::move(running);
}

/// A server with a stopped clock and a fixed seed, and its first player, logged in.
class ServerTest : public testing::Test {
protected:
    static constexpr auto StartTime = std::chrono::sys_days(std::chrono::June / 15 / 2030) + 9h;

    explicit ServerTest(const std::string& packageDirectory = "", const std::vector<std::string>& trustedProxies = {})
        : server(startOrThrow(
              {.packageDirectory = packageDirectory, .seed = 7, .time = StartTime, .trustedProxies = trustedProxies})) {
        player.join("Anne");
    }

    Client joinAnother() {
        Client other{server->url()};
        other.join("Mary");
        return other;
    }

    /// The call is refused for that reason, and the first player's account is as it was.
    void expectRefusal(const std::string& operation, const std::string& form, const std::string& error) {
        const PlayerState before = access.player();
        EXPECT_EQ(player.call(operation, form).outcome(), error) << operation << ' ' << form;
        EXPECT_TRUE(access.player() == before) << operation << ' ' << form << " changed the account";
    }

    /// Sends the call twice, as the game does after a lost answer: the second changes nothing and is answered alike.
    Answer callTwice(const std::string& operation, const std::string& form = "") {
        const Answer first = player.ok(operation, form);
        const PlayerState after = access.player();
        EXPECT_EQ(player.ok(operation, form).json, first.json) << operation;
        EXPECT_TRUE(access.player() == after) << operation << " counted twice";
        return first;
    }

    std::unique_ptr<Server> server;
    TestAccess access{*server};
    Client player{server->url()};
};
