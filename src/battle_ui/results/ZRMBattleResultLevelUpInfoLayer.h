#pragma once

#include "battle_ui/results/ResultDialog.h"

class ZRMTreasureData;
class ZRMBattleResultLevelUpInfoLayer;
using ZRMBattleResultLevelUpInfoEvent = ResultEvent;

class ZRMBattleResultLevelUpInfoLayerDelegate {
public:
    virtual void onEventBattleResultLevelUpInfoEvent(ZRMBattleResultLevelUpInfoLayer*,
                                                     ZRMBattleResultLevelUpInfoEvent) {}

protected:
    ~ZRMBattleResultLevelUpInfoLayerDelegate() = default;
};

/// Celebrates a new level: the treasure whose experience brought it, what has grown, and how far it is to the next.
class ZRMBattleResultLevelUpInfoLayer : public ResultDialog<ZRMBattleResultLevelUpInfoLayerDelegate> {
public:
    static ZRMBattleResultLevelUpInfoLayer* create() { return make<ZRMBattleResultLevelUpInfoLayer>(); }
    bool init() override;

private:
    void reportClose() override { m_delegate->onEventBattleResultLevelUpInfoEvent(this, ResultEvent::Closed); }

    void addTreasure(const ZRMTreasureData* treasure);
    void addFigures();
};
