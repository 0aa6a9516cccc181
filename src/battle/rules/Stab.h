#pragma once

#include <optional>

#include "battle/rules/Barrel.h"
#include "battle/rules/Fighter.h"

// One knife going into one hole.
namespace rules {

constexpr int StabCost = 3;
constexpr int RowBonus = 5;
constexpr float TurnChangeSeconds = 0.3f;
constexpr int BreadTool = 4;
constexpr int BreadLevel = 1;

struct Stab {
    int hole = 0;
    bool useSTR = false;
    bool turnStab = false;  ///< the player's move: it has to be the player's turn, and ends it
    bool forceTool = false; ///< the hole yields bread
};

/// Why the stab cannot be made, if so. The hole is null when the barrel has no such hole.
inline std::optional<ZRMSTABRESULT> stabRefusal(const Stab& stab, const Hole* hole, const Fighter& player,
                                                ZRMPLAYINFO state, bool hasTurn) {
    using enum ZRMSTABRESULT;
    if (state == ZRMPLAYINFO::Paused) return Paused;
    if (state == ZRMPLAYINFO::NotPlaying) return NotPlaying;
    if (state == ZRMPLAYINFO::CountingDown) return CountingDown;
    if (stab.turnStab && state == ZRMPLAYINFO::TurnEnding) return Nothing;
    if (stab.turnStab && !hasTurn) return NotYourTurn;
    if (!hole) return Nothing;
    if (hole->stabbed) return AlreadyStabbed;
    if (stab.useSTR && !player.canPay(StabCost)) return NotEnoughSTR;
    return std::nullopt;
}

inline void driveKnife(const Stab& stab, Hole& hole, const Fighter& player) {
    hole.putKnife(player.playerNo);
    if (stab.forceTool && !hole.hidesPirate()) hole.putTool(BreadTool, BreadLevel);
}

/// Whether all five holes of this hole's row hold the player's knives.
inline bool ownsRow(const Holes& holes, int index, const Fighter& player) {
    return std::ranges::count(rowOf(holes, index), player.playerNo, &Hole::stabbedBy) == HolesPerRow;
}

/// What a running gamble does to the pot when its player finds the pirate.
template <class Tool>
void settleGamble(const Fighter& winner, int& kp, std::vector<Tool>& tools) {
    if (winner.gambleState != ZRMGambleState::Running) return;
    kp = saturate(std::int64_t{2} * kp);
    const std::vector<Tool> again = tools;
    tools.insert(tools.end(), again.begin(), again.end());
}

} // namespace rules
