/*
 * Declares the rate popup and its delegate, to which reportClose hands the closing event.
 */
#pragma once

#include "battle_ui/results/ResultDialog.h"

class ZRMBattleResultRateInfoLayer;
using ZRMBattleResultRateInfoEvent = ResultEvent;

class ZRMBattleResultRateInfoLayerDelegate {
public:
    virtual void onEventBattleResultRateInfoEvent(ZRMBattleResultRateInfoLayer*, ZRMBattleResultRateInfoEvent) {}

protected:
    // Keeps the popup's side from deleting a delegate through this type.
    ~ZRMBattleResultRateInfoLayerDelegate() = default;
};

/// Tells how an online battle has moved the player's displayed rate, up or down.
class ZRMBattleResultRateInfoLayer : public ResultDialog<ZRMBattleResultRateInfoLayerDelegate> {
public:
    static ZRMBattleResultRateInfoLayer* create() { return make<ZRMBattleResultRateInfoLayer>(); }
    bool init() override;

private:
    // Reads m_delegate without a test, so it must be set by then.
    void reportClose() override { m_delegate->onEventBattleResultRateInfoEvent(this, ResultEvent::Closed); }
};
