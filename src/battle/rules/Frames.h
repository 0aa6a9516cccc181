#pragma once

#include <array>

#include "battle/rules/Barrel.h"
#include "battle/rules/Fighter.h"
#include "battle/rules/Wire.h"

// What the game and the online battle server say to each other. A frame is one binary WebSocket message: three letters,
// and then its fields in the order of `fields`.
namespace frames {

constexpr std::size_t KeyLength = 32;
constexpr std::size_t LongestName = 63;   ///< a longer name is cut
constexpr std::size_t MostMembers = 0xff; ///< what a count byte can say; a room has fewer seats
constexpr std::size_t MostTools = 0x10000;
/// A barrel needs a kilobyte at most, but the bits of a longer map only name holes that are not there.
constexpr std::size_t MostBitmapBytes = 0x7fffffff;
constexpr int TurnSeconds = 15;     ///< the turn timer has a picture for every number up to this one
constexpr int HitAreaScale = 10000; ///< the barrel's height in the unit of a hit-search hint

constexpr std::uint8_t ByteCount = 0;
constexpr int IntCount = 0;

// From the game

struct Register {
    static constexpr std::string_view Command = "reg";
    std::string loginKey;
    std::string battleKey;

    void fields(auto& wire) {
        wire.padded(loginKey, KeyLength);
        wire.padded(battleKey, KeyLength);
    }
};

struct Ping {
    static constexpr std::string_view Command = "pin";
};

struct Stab {
    static constexpr std::string_view Command = "stb";
    int hole = 0;

    void fields(auto& wire) { wire(hole); }
};

struct Pass {
    static constexpr std::string_view Command = "pas";
};

struct Skill {
    static constexpr std::string_view Command = "skl";
    ZRMSKILLSOCKET socket{};

    void fields(auto& wire) { wire(socket); }
};

// From the server

struct Member {
    int userId = 0;
    std::string name;
    int str = 0;
    int rate = 0;

    void fields(auto& wire) {
        wire(userId);
        wire.clipped(name, LongestName, ByteCount);
        wire(str, rate);
    }
};

/// Everybody in the room, the one who has just joined included.
struct Members {
    static constexpr std::string_view Command = "mem";
    std::vector<Member> members;

    void fields(auto& wire) { wire.counted(members, MostMembers, ByteCount); }
};

struct Joined : Member {
    static constexpr std::string_view Command = "new";
};

struct Left {
    static constexpr std::string_view Command = "lvs";
    int userId = 0;

    void fields(auto& wire) { wire(userId); }
};

struct Complete {
    static constexpr std::string_view Command = "cmp";
};

struct Barrel {
    static constexpr std::string_view Command = "hol";
    int holeCount = 0;
    int kp = 0;

    void fields(auto& wire) { wire(holeCount, kp); }
};

struct TurnOrder {
    static constexpr std::string_view Command = "trn";
    std::uint8_t playerCount = 0;
    std::array<int, rules::MostPlayers> userIds{}; ///< 0 for an empty place

    void fields(auto& wire) {
        wire(playerCount);
        for (int& userId : userIds) wire(userId);
    }
};

struct CountDown {
    static constexpr std::string_view Command = "ctd";
    std::uint8_t value = 0;

    void fields(auto& wire) { wire(value); }
};

/// A player's STR as it is now, and the change to show for it.
struct STRChange {
    int str = 0;
    int delta = 0;

    void fields(auto& wire) { wire(str, delta); }
};

struct Turn {
    static constexpr std::string_view Command = "ctn";
    int userId = 0;
    STRChange recovery;
    int seconds = 0;
    char timerFlag = 0; ///< 0 when the turn before ran out of time

    void fields(auto& wire) { wire(userId, recovery, seconds, timerFlag); }
};

struct Tool {
    int id = 0; ///< 0 for none
    int level = 0;

    void fields(auto& wire) { wire(id, level); }
};

struct StabOutcome {
    static constexpr std::string_view Command = "stb";
    int userId = 0;
    int hole = 0;
    STRChange cost{};
    ZRMSTABRESULT result{};
    int kp = 0;
    Tool tool{};
    ZRMSTABBOUNS bonus{};
    STRChange bonusGain{};

    /// The knife is in a hole without the pirate.
    bool wentIn() const { return result == ZRMSTABRESULT::Stabbed || result == ZRMSTABRESULT::StabbedInLoop; }

    void fields(auto& wire) {
        wire(userId, hole, cost);
        wire.byte(result);
        if (!wentIn()) return;
        wire(kp, tool);
        wire.byte(bonus);
        if (bonus == ZRMSTABBOUNS::Row) wire(bonusGain);
    }
};

/// A set of holes, one bit for each. A hole past its end is not in it.
struct HoleBitmap {
    std::vector<std::uint8_t> bytes;

    bool contains(int hole) const { return hole / 8 < std::ssize(bytes) && bytes[byteOf(hole)] >> hole % 8 & 1; }
    void insert(int hole) { bytes[byteOf(hole)] |= static_cast<std::uint8_t>(1 << hole % 8); }

    static HoleBitmap empty(std::size_t holeCount) { return {std::vector<std::uint8_t>((holeCount + 7) / 8)}; }
    static std::size_t byteOf(int hole) { return static_cast<std::size_t>(hole / 8); }

    void fields(auto& wire) { wire.counted(bytes, MostBitmapBytes, IntCount); }
};

struct SkillOutcome {
    static constexpr std::string_view Command = "skl";

    struct Target {
        int userId = 0; ///< 0 for a record that is not needed
        STRChange change;

        void fields(auto& wire) { wire(userId, change); }
    };

    int userId = 0;
    ZRMSKILLSOCKET socket{};
    Tool tool{};
    ZRMSKILLRESULT result{};
    int value = 0; ///< the place of a hit-search hint, a pass's STR, or the KP of a pirate move
    int unused = 0;
    std::array<Target, rules::MostPlayers> targets{};
    HoleBitmap pulledKnives{}; ///< only of a knife take-out

    void fields(auto& wire) {
        wire(userId, socket, tool);
        wire.byte(result);
        if (result != ZRMSKILLRESULT::Used) return;
        wire(value, unused);
        for (Target& target : targets) wire(target);
        if (wire.hasMore(!pulledKnives.bytes.empty())) wire(pulledKnives);
    }
};

struct Result {
    static constexpr std::string_view Command = "ret";
    static constexpr std::uint8_t WithTools = 1;

    // The game reads only the tools, and reloads the rest from its account.
    int winnerId = 0;
    int rate = 0;
    std::uint8_t toolsFlag = 0;
    int kp = 0;
    std::vector<Tool> tools{};

    void fields(auto& wire) {
        wire(winnerId, rate, toolsFlag);
        if (toolsFlag != WithTools) return;
        wire(kp);
        wire.counted(tools, MostTools, IntCount);
    }
};

/// There is no room for another player.
struct Full {
    static constexpr std::string_view Command = "max";
};

struct Error {
    static constexpr std::string_view Command = "err";
    int code = 0;

    void fields(auto& wire) { wire(code); }
};

} // namespace frames
