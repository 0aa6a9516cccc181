#pragma once

#include <vector>

#include "battle/rules/BattleCodes.h"

namespace rules {

constexpr int HolesPerRow = 5;
/// The width of a hit-search hint is in percent of the barrel, and one of this width is none.
constexpr float WholeBarrel = 100;

/// One hole of the barrel: what it hides, and whose knife is in it.
struct Hole {
    int holeIndex = -1; ///< counted row by row from the top
    int holeKP = 0;
    int holeToolId = 0;
    int holeToolLevel = 0;
    bool stabbed = false;
    ZRMPLAYER stabbedBy = ZRMPLAYER_NONE;
    ZRMHoleType holeType = ZRMHoleType::Plain;

    bool hidesPirate() const { return holeType == ZRMHoleType::Pirate; }

    /// Open, and without KP or a tool.
    void reset(ZRMHoleType type) { *this = {.holeIndex = holeIndex, .holeType = type}; }
    void putKP(int kp) {
        holeType = ZRMHoleType::KP;
        holeKP = kp;
    }
    void putTool(int toolId, int level) {
        holeType = ZRMHoleType::Tool;
        holeToolId = toolId;
        holeToolLevel = level;
    }
    void putKnife(ZRMPLAYER player) {
        stabbed = true;
        stabbedBy = player;
    }
    /// What the hole hides stays, and pays again.
    void pullKnife() {
        stabbed = false;
        stabbedBy = ZRMPLAYER_NONE;
    }
};

/// A barrel's holes in index order, whoever owns them.
using Holes = std::vector<Hole*>;

} // namespace rules
