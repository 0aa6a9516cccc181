/*
 * Declares the popup for a completed stage and its delegate. The number of knives goes from create
 * through make to init, and reportClose tells the delegate of the closing.
 */
#pragma once

#include "battle_ui/results/CompletionBonusDialog.h"

class ZRMBattleResultStageCompBonusInfoLayer;
using ZRMBattleResultStageCompInfoEvent = ResultEvent;

class ZRMBattleResultStageCompBonusInfoLayerDelegate {
public:
    virtual void onEventBattleResultStageCompInfoEvent(ZRMBattleResultStageCompBonusInfoLayer*,
                                                       ZRMBattleResultStageCompInfoEvent) {}

protected:
    // Not virtual, hence protected: nobody can delete a delegate through this type.
    ~ZRMBattleResultStageCompBonusInfoLayerDelegate() = default;
};

/// Announces the magic knives for having found every treasure of a stage.
class ZRMBattleResultStageCompBonusInfoLayer
    : public CompletionBonusDialog<ZRMBattleResultStageCompBonusInfoLayerDelegate> {
public:
    static ZRMBattleResultStageCompBonusInfoLayer* create(int knives) {
        return make<ZRMBattleResultStageCompBonusInfoLayer>(knives);
    }
    using PopupFrame::init;
    // Declaring this overload alone would hide the inherited ones, which the using line above
    // keeps visible.
    bool init(int knives);

private:
    void reportClose() override { m_delegate->onEventBattleResultStageCompInfoEvent(this, ResultEvent::Closed); }
};
