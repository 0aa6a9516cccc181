#pragma once

#include "data/ZRMStageData.h"

/// A stage of the running event. It is played like a normal one, but reported with calls of its own.
class ZRMEventStageData : public ZRMStageData {
public:
    static ZRMEventStageData* create() { return make<ZRMEventStageData>(); }
};
