#pragma once

#include "data/ZRMStageData.h"

/// A stage whose battles are fought against other players.
class ZRMOnlineStageData : public ZRMStageData {
public:
    static ZRMOnlineStageData* create() { return make<ZRMOnlineStageData>(); }
};
