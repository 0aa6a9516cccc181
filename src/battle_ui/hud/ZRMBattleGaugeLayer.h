#pragma once

#include "app/ui/Animations.h"
#include "battle/rules/BattleCodes.h"
#include "tavlo/TVLView.h"

/// The local player's STR, as a bar that slides out of its window and as digits. Every change pops up with its sign; a
/// recovery glitters and an attack shakes the whole gauge.
class ZRMBattleGaugeLayer : public TVLView, public AnimationListener {
public:
    enum Tag { Title = 1, Window, Numbers, Change, Effect };
    enum WindowTag { Back = 1, Bar, Frame };

    static ZRMBattleGaugeLayer* create() { return make<ZRMBattleGaugeLayer>(); }
    bool init() override;

    void updateInfo(int delta, ZRMCHANGESTRTYPE type);

    void OnAnimSectionEnd(int /*id*/, const std::string& /*section*/) override { removeOnNextStep(this, Effect); }

private:
    Node* bar() const { return childByTag(Window)->childByTag(Bar); }
    void showStrength();
    void popUpChange(int delta);
};
