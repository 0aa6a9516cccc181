#pragma once

#include "tavlo/Prelude.h"

/// What one tool of the catalogue does at one of its levels.
class ZRMToolLevelMasterData : public Object {
public:
    static ZRMToolLevelMasterData* create() { return make<ZRMToolLevelMasterData>(); }

    int toolId = 0;
    int level = 0;
    int str = 0;
    int type = 0; ///< the skill, which gives the five values their meaning
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    int rarelevel = 0; ///< 0 is the most common
};
