#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/rules/Chance.h"
#include "battle/rules/Hole.h"
#include "data/rules/Saturate.h"

// How a barrel is filled, and how skills and a continue change it. Draws are made in hole order.
namespace rules {

constexpr int HoleCountStep = 10;
/// No barrel is larger, whatever a stage or a frame says. It is also what a frame's hole bitmap can hold.
constexpr int MostHoles = 8192;

/// A row of a stage's drop table.
struct Drop {
    int tool = 0;
    int level = 0;
    int ratio = 0; ///< its weight in the draw
    bool rare = false;
};

/// What a stage asks of its barrel.
struct BarrelRecipe {
    int holemin = 0;
    int holemax = 0;
    float kpratio = 0; ///< 0 to 1
    int kpval = 0;
    float toolratio = 0; ///< 0 to 1
    std::vector<Drop> drops;
    bool rich = false; ///< for a rare treasure or a boss: the most holes, and the rare drops too

    /// The KP that is in the pot before the first stab.
    int startingKP() const { return saturate(std::int64_t{2} * kpval); }
    int weightOf(const Drop& drop) const { return drop.rare && !rich ? 0 : std::max(drop.ratio, 0); }
};

/// An ordinary barrel has the minimum plus some steps, and stays below the maximum.
inline int drawHoleCount(const BarrelRecipe& recipe, const Chance& chance) {
    const int least = std::clamp(recipe.holemin, 0, MostHoles);
    const int most = std::clamp(recipe.holemax, least, MostHoles);
    if (recipe.rich) return most;
    const int steps = (most - least) / HoleCountStep;
    return steps > 0 ? least + chance.below(steps) * HoleCountStep : least;
}

/// Turns plain holes into KP holes, stabbed ones too.
inline void hideKP(const Holes& holes, int kp, float percent, const Chance& chance) {
    for (Hole* hole : holes)
        if (hole->holeType == ZRMHoleType::Plain && chance.percent(percent)) hole->putKP(kp);
}

/// Turns plain open holes into tool holes.
inline void hideTools(const Holes& holes, const BarrelRecipe& recipe, float percent, const Chance& chance) {
    std::int64_t poolSize = 0;
    for (const Drop& drop : recipe.drops) poolSize += recipe.weightOf(drop);
    if (poolSize == 0 || percent <= 0) return;

    for (Hole* hole : holes) {
        if (hole->holeType != ZRMHoleType::Plain || hole->stabbed || !chance.percent(percent)) continue;
        auto drop = recipe.drops.begin();
        for (int rest = chance.below(poolSize); (rest -= recipe.weightOf(*drop)) >= 0;) ++drop;
        hole->putTool(drop->tool, drop->level);
    }
}

/// Hides the pirate, the KP and the tools. The holes are plain, and there is at least one.
inline void fillBarrel(const Holes& holes, const BarrelRecipe& recipe, const Chance& chance) {
    chance.anyOf(holes)->holeType = ZRMHoleType::Pirate;
    hideKP(holes, recipe.kpval, recipe.kpratio * 100, chance);
    hideTools(holes, recipe, recipe.toolratio * 100, chance);
}

inline Holes openHoles(Holes holes) {
    std::erase_if(holes, [](const Hole* hole) { return hole->stabbed; });
    return holes;
}

/// Gives the holes that are open again.
inline Holes pullKnives(const Holes& holes, float percent, const Chance& chance) {
    Holes pulled;
    for (Hole* hole : holes) {
        if (!hole->stabbed || !chance.percent(percent)) continue;
        hole->pullKnife();
        pulled.push_back(hole);
    }
    return pulled;
}

/// The pirate moves into any open hole, which may be his old one. What that hole hid is lost.
inline void hidePirateAgain(const Holes& holes, const Chance& chance) {
    for (Hole* hole : holes)
        if (hole->hidesPirate()) hole->reset(ZRMHoleType::Plain);
    if (const Holes open = openHoles(holes); !open.empty()) chance.anyOf(open)->reset(ZRMHoleType::Pirate);
}

/// The row of a hole of the barrel; the last row may be short.
inline Holes rowOf(const Holes& holes, int index) {
    const auto first = holes.begin() + index / HolesPerRow * HolesPerRow;
    return {first, first + std::min<std::ptrdiff_t>(HolesPerRow, holes.end() - first)};
}

} // namespace rules
