#pragma once

// What the displays share: above all how a change of STR is shown, both in the gauge and in a player's detail.

#include "app/ui/Animations.h"
#include "battle/rules/Fighter.h"

namespace hud {

inline constexpr float BarSeconds = 0.2f;
inline constexpr const char* StrengthTitle = "zrm_r_battle_gauge_title.png";

/// 0 to 1. A boss, whose maximum is 0, has an empty bar.
float strengthShare(const rules::Fighter& player);
/// Whether the change is a reward rather than the little that each turn brings.
bool isRecovery(ZRMCHANGESTRTYPE type);

/// Plays the glitter of a recovery as the host's child of that tag, in place of any earlier one.
void playRecovery(Node* host, AnimationListener* listener, int tag, Vec2 position);
/// Rattles the node sideways, unless it is rattling already: a second start would leave it off its place.
void shake(Node* node);

/// The display's animations are held by the point a quarter of the way up and across their canvas. This is where the
/// lower left corner then lies.
inline Vec2 cornerFor(const AnimationNode* animation, Vec2 position) {
    return position - shownSize(animation).centre() / 2;
}

} // namespace hud
