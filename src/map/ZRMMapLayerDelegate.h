#pragma once

class ZRMMapLayer;
class ZRMStageData;

/// What the map leaves to the hub.
class ZRMMapLayerDelegate {
public:
    /// The player wants to buy magic knives.
    virtual void onMKShop() {}
    /// The status was reloaded after a refill.
    virtual void onMenuStatusUpdate() {}

    // The battle button of a stage's popup, which stays open. The battle's type is already set.
    virtual void onEventMapSelectStage(ZRMMapLayer* /*map*/, ZRMStageData* /*stage*/) {}
    virtual void onEventMapSelectStageBoss(ZRMMapLayer* /*map*/, ZRMStageData* /*stage*/) {}
    virtual void onEventMapSelectStageEvent(ZRMMapLayer* /*map*/, ZRMStageData* /*stage*/) {}
    /// An online stage was tapped. Its waiting room is open, unless the tool box is over its size.
    virtual void onEventMapSelectStageOnline(ZRMMapLayer* /*map*/, ZRMStageData* /*stage*/) {}
    /// The player left the waiting room.
    virtual void onEventMapSelectStageDetailClose() {}
    /// The player wants to see the stage's treasures.
    virtual void onEventMapSelectStageTreasure(ZRMMapLayer* /*map*/, ZRMStageData* /*stage*/) {}

protected:
    ~ZRMMapLayerDelegate() = default;
};
