#pragma once

// The words of a battle, shared by its rules, its players, its screens and the online server. Results and sockets
// travel in the online frames, so their values are fixed.

/// A player's number, 1 to 4. Offline the local player is 1; online it is the place in the room.
using ZRMPLAYER = int;
constexpr ZRMPLAYER ZRMPLAYER_NONE = 0;
constexpr ZRMPLAYER ZRMPLAYER_LOCAL = 1;

enum class ZRMBATTLETYPE {
    Normal = 0, ///< event stages too
    Online = 1,
    Boss = 2,
};

enum class ZRMBOSSBATTLERESULTTYPE { None = 0, Won = 1, Lost = 2 };

enum class ZRMPLAYINFO {
    NotPlaying = 0, ///< before the count-down, and once the pirate is found
    Playing = 1,
    TurnEnding = 2, ///< the turn's stab is made, and the turn is about to change
    Paused = 3,
    CountingDown = 4,
};

enum class ZRMHoleType { Plain = 0, KP = 1, Tool = 2, Pirate = 4 };

enum class ZRMSTABRESULT {
    Nothing = 0, ///< no such hole, or the turn's stab is made already
    Stabbed = 1,
    AlreadyStabbed = 2,
    NotEnoughSTR = 3,
    Hit = 4, ///< the stab found the pirate
    NotYourTurn = 5,
    Paused = 6,
    NotPlaying = 7,
    CountingDown = 8,
    Sent = 9,           ///< to the online server, which answers later
    StabbedInLoop = 10, ///< from the online server: the knife is in and the stab loop goes on
};

enum class ZRMSTABBOUNS { None = 0, Row = 1 };

enum class ZRMSKILLRESULT {
    Nothing = 0, ///< the player is in no battle
    Used = 1,
    StillActive = 2,
    NotEnoughSTR = 3,
    OneTimeUsed = 4,
    Sealed = 5,
    GambleSpent = 6,
    NotYourTurn = 7,
    NoTool = 8,
    Paused = 9,
    NotPlaying = 10,
    CountingDown = 11,
    Sent = 12, ///< to the online server, which answers later
};

/// Where a tool sits. Sockets 1 to 5 are filled from the ready slots of the same numbers.
enum class ZRMSKILLSOCKET { None = 0, First = 1, Second = 2, Third = 3, Fourth = 4, OneTime = 5, Friend = 6 };

/// What has become of a player's one-time item.
enum class ZRMUSEDSKILLSTAT {
    Unused = 0,
    Active = 1, ///< used, and its user's next turn has not begun
    Spent = 2,
};

enum class ZRMCHANGESTRTYPE {
    Stab = 1,
    RowBonus = 2,
    Recovery = 3, ///< by a skill, or after a continue
    Pass = 4,     ///< the gain of the pass skill
    TurnStart = 5,
    Attack = 6,
    SkillCost = 7,
};

enum class ZRMSealState {
    None = 0,
    Sealed = 1,
    Sealer = 2,    ///< the others are sealed until this player's next turn
    CatSealed = 3, ///< only the cat tools are blocked
    CatSealer = 4,
};

enum class ZRMGambleState {
    None = 0,
    Running = 1, ///< finding the pirate now doubles the pot
    Spent = 2,   ///< no more skills in this battle
};

/// What a tool does: the `type` of its level records.
enum class ZRMSkillType {
    None = 0,
    Recovery = 1,
    STRAttack = 2,
    HitSearch = 3,
    ItemUp = 4,
    CoinUp = 5,
    KnifeTakeOut = 6,
    Multiples1 = 7,  ///< left and right
    Multiples2 = 8,  ///< a cross
    Multiples3 = 9,  ///< two up and two down
    Multiples4 = 10, ///< two left and two right
    Multiples5 = 11, ///< the diagonals
    Multiples6 = 12, ///< three up and three down
    Multiples7 = 13, ///< anywhere
    ConstantlyCount = 14,
    ConstantlyLoop = 15,
    Guard = 16,
    SkillAttack = 17,
    Pass = 18,
    ZorumaMove = 19,
    Gamble = 21,
    Vertical1 = 22, ///< two holes straight down; each of the next thirteen types reaches one further
    Vertical14 = 35,
    CatSkillAttack = 36,
    BreadSword = 37,
    Horizontal1 = 38,
    ContinuouslyRecover = 39,
};
