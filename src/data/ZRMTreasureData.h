#pragma once

#include <string>

#include "data/ZRMTreasureUtils.h"
#include "tavlo/Prelude.h"

/// A treasure of the collection, and how many of it the player owns.
class ZRMTreasureData : public Object {
public:
    static ZRMTreasureData* create() { return make<ZRMTreasureData>(); }

    bool isOwned() const { return count > 0; }
    bool isEventTreasure() const { return ZRMTreasureUtils::isEventTreasure(id); }

    int id = 0;
    int category = 0;
    int count = 0;
    int exp = 0;
    bool rare = false;  ///< owning it clears the category's stage
    bool flash = false; ///< shown as an animation instead of a picture
    std::string name;
    std::string description;
};
