#pragma once

#include <string>

#include "data/ZRMEnemyToolData.h"

/// A computer opponent of one stage: its strength, its habits and its tools.
/// The ratios are whole numbers.
class ZRMEnemyData : public Object {
public:
    static ZRMEnemyData* create() { return make<ZRMEnemyData>(); }

    int id = 0;
    int stage = 0;
    int str = 0;
    bool boss = false; ///< guards the stage's rare treasure, and is never drawn
    std::string name;
    int hitlevel = 0;
    double ratio = 0; ///< its weight in the stage's draw
    double randratio = 0;
    double combodefenceratio = 0;
    Array<ZRMEnemyToolData> tools;
};
