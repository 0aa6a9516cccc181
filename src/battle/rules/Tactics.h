#pragma once

#include "battle/rules/Barrel.h"

// How a computer player picks its hole. It knows where the pirate is, and is mostly told to be kind about it.
namespace rules {

enum class PirateMode { Ignore, Avoid, Aim };

/// An enemy's `hitlevel`; any other value ignores the pirate.
enum class HitLevel { SometimesAims = -1, AvoidsAtFirst = 1, MostlyAvoids = 2, AlwaysAvoids = 3 };

inline PirateMode drawPirateMode(HitLevel level, bool firstStab, const Chance& chance) {
    using enum PirateMode;
    switch (level) {
    case HitLevel::SometimesAims: return chance.below(100) == 1 ? Aim : Ignore;
    case HitLevel::AvoidsAtFirst: return firstStab ? Avoid : Ignore;
    case HitLevel::MostlyAvoids: return chance.below(5) == 0 ? Ignore : Avoid;
    case HitLevel::AlwaysAvoids: return Avoid;
    }
    return Ignore;
}

/// The open holes of the row that the rival is closest to owning. Of equal rows the first is taken.
inline Holes blockingHoles(const Holes& holes, ZRMPLAYER rival, PirateMode mode) {
    Holes best;
    std::ptrdiff_t bestCount = 0;
    for (int first = 0; first < std::ssize(holes); first += HolesPerRow) {
        const Holes row = rowOf(holes, first);
        const Holes open = openHoles(row);
        const std::ptrdiff_t count = std::ranges::count(row, rival, &Hole::stabbedBy);
        const bool isSpoilt = count + std::ssize(open) < std::ssize(row);
        if (isSpoilt || count <= bestCount) continue;
        best = open;
        bestCount = count;
        if (mode == PirateMode::Avoid && std::erase_if(best, [](const Hole* hole) { return hole->hidesPirate(); }))
            --bestCount;
    }
    return best;
}

/// The holes to pick from. It blocks the rival if there is one and a row to block.
inline Holes candidateHoles(const Holes& holes, PirateMode mode, ZRMPLAYER rival = ZRMPLAYER_NONE) {
    if (rival != ZRMPLAYER_NONE && mode != PirateMode::Aim)
        if (Holes blocking = blockingHoles(holes, rival, mode); !blocking.empty()) return blocking;

    const Holes open = openHoles(holes);
    if (mode == PirateMode::Ignore) return open;
    Holes wanted = open;
    std::erase_if(wanted, [&](const Hole* hole) { return hole->hidesPirate() != (mode == PirateMode::Aim); });
    return wanted.empty() && mode == PirateMode::Avoid ? open : wanted;
}

} // namespace rules
