#pragma once

#include "tavlo/Prelude.h"

/// A row of a stage's drop table: a tool that its barrel may hold.
class ZRMStageToolRatioData : public Object {
public:
    static ZRMStageToolRatioData* create() { return make<ZRMStageToolRatioData>(); }

    int tool = 0;
    int level = 0;
    int ratio = 0;     ///< the row's weight in the draw
    bool rare = false; ///< drawn only in a battle for the rare treasure
};
