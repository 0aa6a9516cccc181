/*
 * Ties the shared bonus panel to a listener of its own type: create() hands the number of knives
 * to init(), and a tap on the close button reaches the delegate through reportClose().
 */
#pragma once

#include "battle_ui/results/CompletionBonusDialog.h"

class ZRMBattleResultAreaCompBonusInfoLayer;
using ZRMBattleResultAreaCompInfoEvent = ResultEvent;

class ZRMBattleResultAreaCompBonusInfoLayerDelegate {
public:
    virtual void onEventBattleResultAreaCompInfoEvent(ZRMBattleResultAreaCompBonusInfoLayer*,
                                                      ZRMBattleResultAreaCompInfoEvent) {}

protected:
    ~ZRMBattleResultAreaCompBonusInfoLayerDelegate() = default;
};

/// Announces the magic knives for having found every treasure of a whole area.
class ZRMBattleResultAreaCompBonusInfoLayer
    : public CompletionBonusDialog<ZRMBattleResultAreaCompBonusInfoLayerDelegate> {
public:
    static ZRMBattleResultAreaCompBonusInfoLayer* create(int knives) {
        return make<ZRMBattleResultAreaCompBonusInfoLayer>(knives);
    }
    using PopupFrame::init;
    // Without the using line above, this overload would hide the inherited ones.
    bool init(int knives);

private:
    // The base class calls this only when a delegate is set.
    void reportClose() override { m_delegate->onEventBattleResultAreaCompInfoEvent(this, ResultEvent::Closed); }
};
