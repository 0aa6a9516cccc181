#pragma once

#include <string>

#include "data/ZRMStageToolRatioData.h"

/// One battle of the map: its barrel, its opponents, what it drops, what it costs and what opens it. A plain record is
/// a normal stage; the other three families derive from it.
class ZRMStageData : public Object {
public:
    static ZRMStageData* create() { return make<ZRMStageData>(); }

    bool isBossStage() const { return isBossStage(this); }
    bool isEventStage() const { return isEventStage(this); }
    bool isOnlineStage() const { return isOnlineStage(this); }

    /// The same questions for a stage that may be null, which belongs to no family.
    static bool isBossStage(const ZRMStageData* stage);
    static bool isEventStage(const ZRMStageData* stage);
    static bool isOnlineStage(const ZRMStageData* stage);

    int id = 0;
    int area = 0;
    int category = 0;       ///< of the treasures it gives
    int stagecondition = 0; ///< the stage to clear first; 0 for none
    std::string name;
    std::string description;
    int holemin = 0;
    int holemax = 0;
    int enemymin = 0;
    int enemymax = 0;
    float movemin = 0; ///< seconds that an opponent waits before it acts
    float movemax = 0;
    float kpratio = 0; ///< chance, 0 to 1, that a hole holds KP
    int kpval = 0;
    float toolratio = 0; ///< chance, 0 to 1, that a hole holds a tool
    float rareratio = 0;
    float x = 0;
    float y = 0;
    int stamina = 0;
    Array<ZRMStageToolRatioData> toolRatios;
};
