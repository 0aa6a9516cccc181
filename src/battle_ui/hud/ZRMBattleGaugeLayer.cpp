#include "battle_ui/hud/ZRMBattleGaugeLayer.h"

#include "app/ui/Widgets.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/hud/Effects.h"

#include <fmt/format.h>

bool ZRMBattleGaugeLayer::init() {
    const Node* title = addTo(this, fileSprite(hud::StrengthTitle), Title, {}, Anchor::BottomLeft);
    setSize({windowSize().width, title->height()});

    TVLView* window = addTo(this, pictureView("zrm_r_battle_gauge_back.png", Back), Window, {title->width(), 0});
    window->m_bClip = true;
    Sprite* full = fileSprite("zrm_r_battle_gauge.png");
    addTo(window, full, Bar, window->size().centre() - full->size().centre(), Anchor::BottomLeft);
    addTo(window, fileSprite("zrm_r_battle_gauge_frame.png"), Frame, {}, Anchor::BottomLeft);

    const float baseline = (height() - Digits::Strength.cell.height) / 2;
    addTo(this, digitLabel(Digits::Strength, ""), Numbers, {width() - 1, baseline}, Anchor::BottomRight);
    showStrength();
    return true;
}

void ZRMBattleGaugeLayer::updateInfo(int delta, ZRMCHANGESTRTYPE type) {
    showStrength();
    if (delta == 0) return;
    popUpChange(delta);
    if (hud::isRecovery(type)) hud::playRecovery(this, this, Effect, {bar()->frame().right() + 10, -2});
    if (type == ZRMCHANGESTRTYPE::Attack) hud::shake(this);
}

void ZRMBattleGaugeLayer::showStrength() {
    const ZRMBattlePlayer* self = ZRMBattleManagerHelper::getManager()->getPlayerSelf();
    if (!self) return;
    const float margin = (childByTag(Window)->width() - bar()->width()) / 2;
    const float spent = (1 - hud::strengthShare(*self)) * bar()->width();
    bar()->stopAllActions();
    bar()->run(act::moveTo(hud::BarSeconds, {margin - spent, bar()->position().y}));
    child<AtlasLabel>(Numbers)->setText(outOf(self->str, self->strMax));
}

void ZRMBattleGaugeLayer::popUpChange(int delta) {
    const float wait = childByTag(Change) ? 0.2f : 0;
    const Vec2 position{childByTag(Numbers)->position().x - 55, 10};
    Node* change =
        addTo(this, digitLabel(Digits::White, fmt::format("{:+}", delta)), Change, position, Anchor::BottomRight);
    change->setOpacity(0);
    change->run(
        act::sequence({act::delay(wait), act::fadeIn(0.1f), act::delay(0.3f), act::fadeOut(0.1f), act::removeSelf()}));
}
