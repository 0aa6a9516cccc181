/*
 * Ties the new-area panel to a listener of its own type, which hears of the close button through
 * reportClose().
 */
#pragma once

#include "battle_ui/results/ResultDialog.h"

class ZRMBattleResultNewAreaInfoLayer;
using ZRMBattleResultNewAreaInfoEvent = ResultEvent;

class ZRMBattleResultNewAreaInfoLayerDelegate {
public:
    // The empty body lets a listener leave the event unhandled.
    virtual void onEventBattleResultNewAreaInfoEvent(ZRMBattleResultNewAreaInfoLayer*,
                                                     ZRMBattleResultNewAreaInfoEvent) {}

protected:
    // Protected, so that a listener cannot be deleted through this type.
    ~ZRMBattleResultNewAreaInfoLayerDelegate() = default;
};

/// Presents the area that the battle has opened, with its icon from the map.
class ZRMBattleResultNewAreaInfoLayer : public ResultDialog<ZRMBattleResultNewAreaInfoLayerDelegate> {
public:
    static ZRMBattleResultNewAreaInfoLayer* create() { return make<ZRMBattleResultNewAreaInfoLayer>(); }
    bool init() override;

private:
    // Relies on the base class having checked the delegate.
    void reportClose() override { m_delegate->onEventBattleResultNewAreaInfoEvent(this, ResultEvent::Closed); }
};
