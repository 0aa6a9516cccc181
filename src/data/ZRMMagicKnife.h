#pragma once

#include "tavlo/Prelude.h"

/// One unit of the paid currency. An amount of magic knives is an array of that many.
class ZRMMagicKnife : public Object {
public:
    /// More than any counter can show. A garbled amount stops here instead of using up the memory.
    static constexpr int MaxAmount = 999'999;

    static ZRMMagicKnife* create() { return make<ZRMMagicKnife>(); }

    static Array<ZRMMagicKnife> createArray(int amount) {
        Array<ZRMMagicKnife> knives;
        for (int i = 0; i < amount && i < MaxAmount; ++i) knives.push_back(create());
        return knives;
    }
};
