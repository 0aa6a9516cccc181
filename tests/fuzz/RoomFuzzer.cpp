// The battle server. A record names one of five players and says what that one does: "join" with a tool's id, "wait"
// with a number of half seconds, "drop", or else a frame.

#include "battle/rules/Frames.h"
#include "server/world/World.h"
#include "tests/fuzz/Backend.h"
#include "tests/fuzz/Fuzzing.h"

#include <map>

std::vector<std::string> fuzz::seeds() {
    std::vector<std::string> inputs;
    for (const server::Tool& tool : Backend::world().tools) {
        // One to four players, depending on the id: tool 12 is played alone, tool 13 by two.
        const int playerCount = 1 + tool.id % 4;
        std::string input;
        for (int player = 0; player < playerCount; ++player)
            input += record(std::to_string(player), "join" + std::to_string(tool.id));
        input += record("0", "wait30");
        for (int move = 0; move < 12; ++move) {
            const std::string player = std::to_string(move % playerCount);
            // Every fifth move uses socket 5 and the others socket 1, while the stabs go through
            // the even holes from 0 to 22.
            input += record(player, frames::encode(frames::Skill{ZRMSKILLSOCKET{move % 5 == 4 ? 5 : 1}})) +
                     record(player, frames::encode(frames::Stab{move * 2})) + record(player, "wait2");
        }
        inputs.push_back(input + record("0", "pas") + record("1", "drop"));
    }
    return inputs;
}

void fuzz::run(std::string_view input) {
    constexpr unsigned Players = 5;
    constexpr std::chrono::milliseconds Tick{500};
    Backend backend;
    std::map<unsigned, Backend::Player*> seated;

    for (const auto& [who, deed] : recordsOf(input)) {
        // The remainder maps any number to a seat, so "7" means player 2. A seat named for the
        // first time holds null, which means that nobody has joined there.
        Backend::Player*& player = seated[std::strtoul(who.c_str(), nullptr, 10) % Players];
        // The number follows a four-letter word: "join13" gives 13. The minimum keeps the pointer
        // inside a shorter deed, and the remainder limits a wait to 99 ticks, or 49.5 seconds.
        const auto number = std::strtoul(deed.c_str() + std::min<std::size_t>(4, deed.size()), nullptr, 10) % 100;
        if (deed.starts_with("join")) {
            // Joining again closes the old connection first. The player is kept, along with the
            // tool of the first join.
            if (player) backend.lobby().onClose(*player);
            if (!player) player = &backend.newPlayer({static_cast<int>(number), 1});
            backend.join(*player);
        } else if (deed.starts_with("wait")) {
            for (auto ticks = number; ticks > 0; --ticks) backend.advanceTime(Tick);
        } else if (player) {
            // A dropped player keeps the seat, so frames that come after the close are tried too.
            deed == "drop" ? backend.lobby().onClose(*player) : backend.lobby().onMessage(*player, deed);
        }
    }
}
