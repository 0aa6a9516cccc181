#pragma once

#include <cstdint>

/// The things a player can own or be given.
namespace server {

using PlayerId = std::int64_t;

/// A tool of the catalogue at one of its levels.
struct ToolKind {
    int tool = 0;
    int level = 0;

    bool operator==(const ToolKind&) const = default;
};

struct OwnedTool {
    std::int64_t id = 0; ///< rises with every tool handed out and is never used again
    ToolKind kind;
    int slot = 0; ///< the ready slot it is in, or 0

    bool operator==(const OwnedTool&) const = default;
};

/// Some KP, some magic knives or one tool. The present box shows only one of the three for each present.
struct Gift {
    int kp = 0;
    int knives = 0;
    ToolKind tool{};

    bool hasTool() const { return tool.tool != 0; }
    bool operator==(const Gift&) const = default;
};

struct Present {
    std::int64_t id = 0;
    Gift gift;

    bool operator==(const Present&) const = default;
};

} // namespace server
