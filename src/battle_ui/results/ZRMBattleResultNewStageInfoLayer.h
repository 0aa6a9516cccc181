/*
 * Declares the popup and its delegate, whose one callback does nothing by default and is called by
 * reportClose.
 */
#pragma once

#include "battle_ui/results/ResultDialog.h"

class ZRMBattleResultNewStageInfoLayer;
using ZRMBattleResultNewStageInfoEvent = ResultEvent;

class ZRMBattleResultNewStageInfoLayerDelegate {
public:
    virtual void onEventBattleResultNewStageInfoEvent(ZRMBattleResultNewStageInfoLayer*,
                                                      ZRMBattleResultNewStageInfoEvent) {}

protected:
    // Protected and not virtual: a delegate can't be deleted through this interface, so its
    // lifetime stays with its implementer.
    ~ZRMBattleResultNewStageInfoLayerDelegate() = default;
};

/// Presents the stage that the battle has opened, with its marker from the map.
class ZRMBattleResultNewStageInfoLayer : public ResultDialog<ZRMBattleResultNewStageInfoLayerDelegate> {
public:
    static ZRMBattleResultNewStageInfoLayer* create() { return make<ZRMBattleResultNewStageInfoLayer>(); }
    bool init() override;

private:
    // Needs a delegate, as m_delegate is used here without a test.
    void reportClose() override { m_delegate->onEventBattleResultNewStageInfoEvent(this, ResultEvent::Closed); }
};
