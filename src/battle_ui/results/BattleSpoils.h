#pragma once

// What the last battle brought and what that opens on the map, for the hub to choose the dialogs by and for the dialogs
// to show. Whatever the game does not know is null.

#include "data/ZRMAreaData.h"
#include "data/ZRMStageData.h"
#include "data/ZRMToolData.h"
#include "data/ZRMTreasureData.h"

namespace spoils {

/// A figure before the battle and after it.
struct Change {
    int before = 0;
    int after = 0;

    bool isRise() const { return after > before; }
};

/// The collection's own record, whose count includes this one already. Boss and online battles have none.
ZRMTreasureData* treasure();
const Array<ZRMToolData>& tools();

Change level();
/// The rate as stored, not as displayed. Only for an online battle.
Change rate();

/// The stage that gives the treasure, in the event or on the normal map, and its area.
ZRMStageData* stage();
ZRMAreaData* area();

/// Whether the treasure is the one that clears its stage, and the first of its kind.
bool isFirstClear();
/// The stage that clearing this one opens.
ZRMStageData* nextStage();
/// The area of that stage if it is another one. Only the normal map leads from area to area.
ZRMAreaData* nextArea();

} // namespace spoils
