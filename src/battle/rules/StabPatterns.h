#pragma once

#include <functional>
#include <vector>

#include "battle/rules/Skill.h"
#include "battle/rules/Stab.h"

// How a tap on a hole becomes stabs. Without a skill it is one stab that costs STR; a pattern costs nothing. Patterns
// count in hole indexes, so they wrap from the end of a row to the start of the next.
namespace rules {

/// A tap, and the battle in which it happens.
struct Move {
    int hole;
    Fighter& player;
    Holes holes;
    Chance chance;
    std::function<ZRMSTABRESULT(const Stab&)> stab; ///< makes one stab, or refuses it

    ZRMSTABRESULT turnStab() const { return stab({.hole = hole, .turnStab = true}); }
    ZRMSTABRESULT extraStab(int index) const { return stab({.hole = index}); }
};

/// How far from the tapped hole a fixed pattern reaches; empty for every other skill.
inline std::vector<int> patternOffsets(ZRMSkillType type) {
    using enum ZRMSkillType;
    switch (type) {
    case Multiples1: return {1, -1};
    case Multiples2: return {1, -1, 5, -5};
    case Multiples3: return {5, -5, 10, -10};
    case Multiples4: return {1, -1, 2, -2};
    case Multiples5: return {4, -4, 6, -6};
    case Multiples6: return {5, -5, 10, -10, -15, 15};
    default: break;
    }
    std::vector<int> offsets;
    if (Vertical1 <= type && type <= Vertical14) {
        const int rows = 2 + static_cast<int>(type) - static_cast<int>(Vertical1);
        for (int row = 1; row <= rows; ++row) offsets.push_back(row * HolesPerRow);
    }
    return offsets;
}

/// The turn's stab, and then up to `count` of the candidates at random. One that is taken or missing does not count.
inline ZRMSTABRESULT stabSkillMultiplesCommon(const Move& move, std::vector<int> candidates, int count) {
    if (const ZRMSTABRESULT first = move.turnStab(); first != ZRMSTABRESULT::Stabbed) return first;
    while (count != 0 && !candidates.empty()) {
        const ZRMSTABRESULT result = move.extraStab(move.chance.takeFrom(candidates));
        if (result == ZRMSTABRESULT::Hit) return result;
        if (result == ZRMSTABRESULT::Stabbed) --count;
    }
    return ZRMSTABRESULT::Stabbed;
}

/// Candidates from all over the barrel.
inline ZRMSTABRESULT stabSkillMultiples7(const Move& move, int count) {
    Holes open = openHoles(move.holes);
    std::vector<int> candidates;
    while (std::ssize(candidates) < count && !open.empty()) candidates.push_back(move.chance.takeFrom(open)->holeIndex);
    return stabSkillMultiplesCommon(move, candidates, count);
}

/// Several taps in one turn, of which the last ends it.
inline ZRMSTABRESULT stabSkillConstantlyCount(const Move& move) {
    const ZRMSTABRESULT result = move.player.extraStabCount < 2 ? move.turnStab() : move.extraStab(move.hole);
    if (result == ZRMSTABRESULT::Stabbed) --move.player.extraStabCount;
    return result;
}

/// Taps for as long as the luck holds. A refused stab does not end the loop.
inline ZRMSTABRESULT stabSkillConstantlyLoop(const Move& move, float percent) {
    if (!move.player.loopStab) return ZRMSTABRESULT::Nothing;
    if (move.chance.percent(percent)) return move.extraStab(move.hole);
    move.player.loopStab = false;
    const ZRMSTABRESULT result = move.turnStab();
    if (result != ZRMSTABRESULT::Stabbed) move.player.loopStab = true;
    return result;
}

inline ZRMSTABRESULT stabSkillBreadSword(const Move& move, int percent) {
    return move.stab({.hole = move.hole, .turnStab = true, .forceTool = move.chance.roll() <= percent});
}

/// With luck, the whole row from left to right.
inline ZRMSTABRESULT stabSkillMultiplesHorizontal1(const Move& move, int percent) {
    const bool sweeps = move.chance.roll() <= percent;
    const ZRMSTABRESULT result = move.turnStab();
    if (!sweeps || result != ZRMSTABRESULT::Stabbed) return result;
    const int first = move.hole / HolesPerRow * HolesPerRow;
    for (int index = first; index < first + HolesPerRow; ++index)
        if (index != move.hole && move.extraStab(index) == ZRMSTABRESULT::Hit) return ZRMSTABRESULT::Hit;
    return result;
}

/// The stabs that the player's active skill makes of the tap.
inline ZRMSTABRESULT makeMove(const Move& move, const Skill& skill) {
    using enum ZRMSkillType;
    switch (skill.type) {
    case Multiples7: return stabSkillMultiples7(move, skill.value1);
    case ConstantlyCount: return stabSkillConstantlyCount(move);
    case ConstantlyLoop: return stabSkillConstantlyLoop(move, skill.percent());
    case BreadSword: return stabSkillBreadSword(move, skill.value1);
    case Horizontal1: return stabSkillMultiplesHorizontal1(move, skill.value1);
    default: break;
    }
    std::vector<int> candidates = patternOffsets(skill.type);
    if (candidates.empty()) return move.stab({.hole = move.hole, .useSTR = true, .turnStab = true});
    for (int& candidate : candidates) candidate = saturate(std::int64_t{move.hole} + candidate);
    return stabSkillMultiplesCommon(move, candidates, skill.value1);
}

} // namespace rules
