#pragma once

#include "data/ZRMBossStageData.h"
#include "data/ZRMStageManager.h"

/// The boss areas and their stages, each a ZRMBossStageData.
class ZRMBossStageManager : public ZRMStageManager {
public:
    static ZRMBossStageManager* sharedManager();
    static void purge();

private:
    ZRMAreaData* createArea(const Json& row) const override;
    ZRMStageData* createStage(const Json& row) const override;
};
