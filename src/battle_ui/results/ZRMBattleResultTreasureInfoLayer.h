#pragma once

#include "battle_ui/results/ResultDialog.h"

class ZRMTreasureCategoryData;
class ZRMTreasureData;
class ZRMBattleResultTreasureInfoLayer;
using ZRMBattleResultTreasureInfoEvent = ResultEvent;

class ZRMBattleResultTreasureInfoLayerDelegate {
public:
    virtual void onEventBattleResultTreasureInfoEvent(ZRMBattleResultTreasureInfoLayer*,
                                                      ZRMBattleResultTreasureInfoEvent) {}

protected:
    ~ZRMBattleResultTreasureInfoLayerDelegate() = default;
};

/// Shows the treasure above its page of the collection as that was before the battle, and then lets it fly into its
/// place there.
class ZRMBattleResultTreasureInfoLayer : public ResultDialog<ZRMBattleResultTreasureInfoLayerDelegate> {
public:
    static ZRMBattleResultTreasureInfoLayer* create() { return make<ZRMBattleResultTreasureInfoLayer>(); }
    bool init() override;

    /// Brings the page up to date.
    void refreshCategory();

private:
    void reportClose() override { m_delegate->onEventBattleResultTreasureInfoEvent(this, ResultEvent::Closed); }

    void addPage(ZRMTreasureData* treasure, ZRMTreasureCategoryData* category);
    Node* addPrize(const ZRMTreasureData* treasure);
    void flyToPage(Node* icon, int treasureId);
};
