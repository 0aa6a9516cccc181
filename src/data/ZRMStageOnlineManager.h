#pragma once

#include "data/ZRMOnlineStageData.h"
#include "data/ZRMStageManager.h"

/// The areas and stages of online battles. They outlive a restart.
class ZRMStageOnlineManager : public ZRMStageManager {
public:
    static ZRMStageOnlineManager* sharedManager();
    static void purge();

private:
    ZRMAreaData* createArea(const Json& row) const override;
    ZRMStageData* createStage(const Json& row) const override;
};
