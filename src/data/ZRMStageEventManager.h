#pragma once

#include "data/ZRMEventAreaData.h"
#include "data/ZRMEventStageData.h"
#include "data/ZRMStageManager.h"

/// The areas and stages of the running event, and the ranges of ids that mark its treasures and their categories.
class ZRMStageEventManager : public ZRMStageManager {
public:
    static ZRMStageEventManager* sharedManager();
    static void purge();

    void loadEventInfo(const Json& root);

    // Both ends belong to a range.
    int treasureeventidstart = 0;
    int treasureeventidend = 0;
    int treasureeventcategoryidstart = 0;
    int treasureeventcategoryidend = 0;

private:
    ZRMAreaData* createArea(const Json& row) const override;
    ZRMStageData* createStage(const Json& row) const override;
};
