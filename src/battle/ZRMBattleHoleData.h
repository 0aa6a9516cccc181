#pragma once

#include "battle/rules/Hole.h"
#include "tavlo/Prelude.h"

/// A hole of the barrel as a counted object, so that a screen can hold on to it while a stab plays.
class ZRMBattleHoleData : public Object, public rules::Hole {
public:
    static ZRMBattleHoleData* create() { return make<ZRMBattleHoleData>(); }
};
