#pragma once

#include "map/popups/StagePopup.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"

class ZRMMapStageDetailLayer;

enum class ZRMMapStageDetailEventType { Battle = 1, EventBattle = 2, Treasure = 3, Close = 4 };

class ZRMMapStageDetailLayerDelegate {
public:
    virtual void onEventMapStageDetail(ZRMMapStageDetailLayer* /*popup*/, ZRMMapStageDetailEventType /*event*/) {}
    /// The icon of a tool row was tapped.
    virtual void onDetailIcon(ZRMToolsDetailCellLayer* /*row*/) {}

protected:
    ~ZRMMapStageDetailLayerDelegate() = default;
};

/// The popup of a normal or an event stage: its story, the KP at stake, the stamina it costs and how many of its
/// treasures the player has found.
class ZRMMapStageDetailLayer : public StagePopup, public ZRMToolsDetailCellLayerDelegate {
public:
    static ZRMMapStageDetailLayer* create(ZRMStageData* stage) { return make<ZRMMapStageDetailLayer>(stage); }
    bool init(ZRMStageData* stage);

    void setDelegate(ZRMMapStageDetailLayerDelegate* delegate) { m_delegate = delegate; }

    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) override;

private:
    enum Tag { CategoryName = 106, RareTreasures = 109, NormalTreasures, TreasureButton = 112 };

    void addFigure(const std::string& text, int tag, Vec2 centre);
    void addTreasures(float fontSize, Vec2 story);
    void onTap(int tag) override;

    ZRMMapStageDetailLayerDelegate* m_delegate = nullptr;
};
