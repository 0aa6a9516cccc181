#pragma once

#include <string>

#include "tavlo/Prelude.h"

/// A recipe of the smith: what strengthening a tool with it costs, and how likely it is to work.
class ZRMSmithData : public Object {
public:
    static ZRMSmithData* create() { return make<ZRMSmithData>(); }

    int id = 0;
    std::string name;
    int kp = 0;
    int success = 0;            ///< percent
    bool changekp = false;      ///< the cost is multiplied by the base tool's level
    bool changesuccess = false; ///< the chance drops with the base tool's level
    std::string description;
};
