#pragma once

#include "map/popups/StagePopup.h"

class ZRMMapBossStageDetailLayer;
class ZRMToolsDetailCellLayer;

/// A boss has no treasures, so its popup has no button for `Treasure`.
enum class ZRMMapBossStageDetailEventType { Battle = 1, Treasure = 2, Close = 3 };

class ZRMMapBossStageDetailLayerDelegate {
public:
    virtual void onEventMapBossStageDetail(ZRMMapBossStageDetailLayer* /*popup*/,
                                           ZRMMapBossStageDetailEventType /*event*/) {}
    virtual void onBossStageDetailIcon(ZRMToolsDetailCellLayer* /*row*/) {}

protected:
    ~ZRMMapBossStageDetailLayerDelegate() = default;
};

/// The popup of a boss stage: its story, the tool and the KP to be won, and the stamina it costs.
class ZRMMapBossStageDetailLayer : public StagePopup {
public:
    /// Null for a stage of any other family.
    static ZRMMapBossStageDetailLayer* create(ZRMStageData* stage) { return make<ZRMMapBossStageDetailLayer>(stage); }
    bool init(ZRMStageData* stage);

    void setDelegate(ZRMMapBossStageDetailLayerDelegate* delegate) { m_delegate = delegate; }

private:
    enum Tag { RewardTool = 114 };

    void addReward(int toolId, Vec2 centre);
    void onTap(int tag) override;

    ZRMMapBossStageDetailLayerDelegate* m_delegate = nullptr;
};
