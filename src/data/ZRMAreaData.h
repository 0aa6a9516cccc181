#pragma once

#include <string>

#include "tavlo/Prelude.h"

/// An area of the map. It holds stages, unless it is the shop.
class ZRMAreaData : public Object {
public:
    static ZRMAreaData* create() { return make<ZRMAreaData>(); }

    int id = 0;
    std::string name;
    std::string description;
    int x = 0;
    int y = 0;
    bool isOnline = false;
    bool isShop = false;
    bool isBoss = false;
    bool isEvent = false;
};
