#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "tavlo/Prelude.h"

/// The treasures that one stage gives: a rare one and up to six normal ones.
class ZRMTreasureCategoryData : public Object {
public:
    static ZRMTreasureCategoryData* create() { return make<ZRMTreasureCategoryData>(); }

    static constexpr std::size_t NormalSlotCount = 6;

    int getNormalTreasureCount() const {
        return static_cast<int>(
            std::ranges::count_if(normalTreasureIds, [](int treasureId) { return treasureId > 0; }));
    }

    int id = 0;
    int position = 0; ///< in the collection, which is ordered by id
    std::string name;
    int rareTreasureId = 0;
    std::array<int, NormalSlotCount> normalTreasureIds{}; ///< 0 in an empty slot
};
