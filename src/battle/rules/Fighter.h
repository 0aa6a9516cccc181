#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/rules/BattleCodes.h"

namespace rules {

constexpr int MostPlayers = 4;

/// What the rules know of a player: strength, and the marks that skills leave.
struct Fighter {
    ZRMPLAYER playerNo = ZRMPLAYER_NONE;
    int str = 0;
    int strMax = 0;
    ZRMSKILLSOCKET activeSkillSocket = ZRMSKILLSOCKET::None; ///< kept until this player's next turn begins
    int extraStabCount = 0;                                  ///< consecutive stabs left in this turn
    bool loopStab = false;
    bool guard = false; ///< against STR attacks and seals
    ZRMSealState sealState = ZRMSealState::None;
    ZRMGambleState gambleState = ZRMGambleState::None;
    int turnRecoveryBonus = 0;

    bool hasActiveSkill() const { return activeSkillSocket != ZRMSKILLSOCKET::None; }
    bool canPay(int cost) const { return str >= cost; }
    /// Stops at 0 and at the maximum.
    void addSTR(int delta) {
        str = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{str} + delta, 0, std::max(strMax, 0)));
    }
    /// The STR that each of this player's turns begins with.
    int turnRecovery() const { return 1 + turnRecoveryBonus; }
};

using Fighters = std::vector<Fighter*>;

/// Ends all that lasts until the player's next turn, and gives the socket of the skill that was active.
inline ZRMSKILLSOCKET beginTurn(Fighter& player, const Fighters& everyone) {
    const ZRMSKILLSOCKET ended = player.activeSkillSocket;
    player.activeSkillSocket = ZRMSKILLSOCKET::None;
    player.guard = false;
    if (player.gambleState == ZRMGambleState::Running) player.gambleState = ZRMGambleState::Spent;
    if (player.sealState == ZRMSealState::Sealer)
        for (Fighter* fighter : everyone) fighter->sealState = ZRMSealState::None;
    return ended;
}

inline void endTurn(Fighter& player) {
    player.loopStab = false;
    player.extraStabCount = 0;
}

} // namespace rules
