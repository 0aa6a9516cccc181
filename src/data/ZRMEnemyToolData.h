#pragma once

#include "tavlo/Prelude.h"

/// A tool that an enemy may use, with the rule by which it decides to.
class ZRMEnemyToolData : public Object {
public:
    static ZRMEnemyToolData* create() { return make<ZRMEnemyToolData>(); }

    int id = 0; ///< of this row
    int tool = 0;
    int level = 0;
    int type = 0; ///< the rule, which gives the five values their meaning
    int v1 = 0;
    int v2 = 0;
    int v3 = 0;
    int v4 = 0;
    int v5 = 0;
};
