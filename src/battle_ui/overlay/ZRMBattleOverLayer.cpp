/*
 * Owns the layers shown over a battle and passes calls down to them and their events up to the
 * delegate. It keeps no pointers to them: each call looks its layer up by tag and does nothing if
 * it is gone. When a battle is lost, the continue dialog leads to one of three ends: continuing,
 * giving up with the lose banner, or the shop, which returns to the same dialog.
 */
#include "battle_ui/overlay/ZRMBattleOverLayer.h"

#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/overlay/ZRMBattleToolEffectLayer.h"
#include "battle_ui/overlay/ZRMBattleTurnEffectLayer.h"

bool ZRMBattleOverLayer::init() {
    setSize(windowSize());
    addTo(this, ZRMBattleCoundDownLayer::create(), CountDown)->setDelegate(this);
    ZRMBattleTurnEffectLayer* turns = addTo(this, ZRMBattleTurnEffectLayer::create(), TurnEffects);
    // A boss battle shows its wait from the start, before any turn is announced.
    if (isBossBattle()) turns->showBossTurnWait();
    addTo(this, ZRMBattleToolEffectLayer::create(), ToolEffects);
    return true;
}

// Calls are not counted. Two calls with true add one blocker, and a single false removes it.
void ZRMBattleOverLayer::takeTouch(bool on) {
    if (!on) removeChildByTag(Blocker);
    if (on && !childByTag(Blocker)) addTo(this, touchSink(size()), Blocker);
}

void ZRMBattleOverLayer::updateCoundDown(int value) {
    if (auto* countDown = child<ZRMBattleCoundDownLayer>(CountDown)) countDown->coundDown(value);
}

void ZRMBattleOverLayer::didEndCoundDownAnimation(ZRMBattleCoundDownLayer* layer, int value) {
    // The count-down runs once per battle. After this, updateCoundDown finds no layer and does
    // nothing.
    if (value == 0) layer->removeFromParent();
}

void ZRMBattleOverLayer::showYourTurn() {
    if (auto* turns = child<ZRMBattleTurnEffectLayer>(TurnEffects)) turns->showYourTurn();
}

void ZRMBattleOverLayer::showEnemyTurn() {
    auto* turns = child<ZRMBattleTurnEffectLayer>(TurnEffects);
    if (!turns) return;
    if (isBossBattle()) {
        turns->showBossTurnDecrement(ZRMBattleTurnEffectLayer::BossLeadIn);
    } else {
        turns->showEnemyTurn();
    }
}

void ZRMBattleOverLayer::showTurnEnd() {
    if (auto* turns = child<ZRMBattleTurnEffectLayer>(TurnEffects)) turns->showTurnEnd();
}

void ZRMBattleOverLayer::showBossTurnEffect() {
    if (auto* turns = child<ZRMBattleTurnEffectLayer>(TurnEffects)) turns->showBossTurn();
}

void ZRMBattleOverLayer::showBossAttackEffect() {
    if (auto* turns = child<ZRMBattleTurnEffectLayer>(TurnEffects)) turns->showBossAttackSequence();
}

// Old effects go first, and the count is full again before the wait is shown, so nothing drawn
// afterwards meets the old number. Outside a boss battle nothing changes.
void ZRMBattleOverLayer::resetBossTurnForContinue() {
    auto* turns = child<ZRMBattleTurnEffectLayer>(TurnEffects);
    if (!turns || !isBossBattle()) return;
    turns->cleanUpEffects();
    ZRMBattleManagerHelper::setBossTurnCount(ZRMBattleManagerHelper::getBossTurnCountMax());
    turns->showBossTurnWait();
}

void ZRMBattleOverLayer::showToolEffect(ZRMToolData* tool) {
    if (auto* effects = child<ZRMBattleToolEffectLayer>(ToolEffects)) effects->showToolEffect(tool);
}

void ZRMBattleOverLayer::showToolEffectEnemy(int userOrder, int selfOrder) {
    if (auto* effects = child<ZRMBattleToolEffectLayer>(ToolEffects))
        effects->showToolEffectEnemy(userOrder, selfOrder);
}

void ZRMBattleOverLayer::showToolEffectGamble(bool won) {
    if (auto* effects = child<ZRMBattleToolEffectLayer>(ToolEffects)) effects->showToolEffectGamble(won);
}

// Makes a new banner for each result. The delegate is in place before the caller starts the banner
// and its tap area appears.
ZRMBattleResultLayer* ZRMBattleOverLayer::makeResultLayer() {
    ZRMBattleResultLayer* banner = addTo(this, ZRMBattleResultLayer::create(), Banner);
    banner->setDelegate(this);
    return banner;
}

void ZRMBattleOverLayer::onEventBattleResult(ZRMBattleResultLayer* /*banner*/, ZRMBattleResultEventType event) {
    if (event == ZRMBattleResultEventType::Tapped) report(ZRMBattleOverEventType::BannerTapped);
}

void ZRMBattleOverLayer::showContinue() {
    ZRMBattleOverContinueLayer* dialog = ZRMBattleOverContinueLayer::create();
    dialog->setDelegate(this);
    dialog->open(this, ContinueDialog);
}

void ZRMBattleOverLayer::onEventBattleOverContinue(ZRMBattleOverContinueLayer* dialog,
                                                   ZRMBattleOverContinueEventType event) {
    // Continue and GiveUp start closing the dialog before they report, so the delegate may move on
    // at once. Buy leaves it open and reports nothing, because the player has yet to choose.
    switch (event) {
    case ZRMBattleOverContinueEventType::Continue:
        dialog->closeWithAnim();
        report(ZRMBattleOverEventType::Continue);
        break;
    case ZRMBattleOverContinueEventType::GiveUp:
        dialog->closeWithAnim();
        showLose();
        report(ZRMBattleOverEventType::GiveUp);
        break;
    case ZRMBattleOverContinueEventType::Buy: showChargingItemListLayer(); break;
    }
}

void ZRMBattleOverLayer::showChargingItemListLayer() {
    addTo(this, ZRMMapChargingItemListLayer::create(), Shop)->setDelegate(this);
}

void ZRMBattleOverLayer::onEventChargingItemListLayer(ZRMMapChargingItemListLayer* /*shop*/,
                                                      ZRMMapChargingItemListLayerEvent event,
                                                      ZRMMenuType /*returnType*/) {
    if (event == ZRMMapChargingItemListLayerEvent::Return) removeChildByTag(Shop);
    auto* dialog = child<ZRMBattleOverContinueLayer>(ContinueDialog);
    // The refresh waits for the success alert and not for the return from the shop, so the dialog
    // behind is already up to date when the shop goes. A player who had no knives and bought one
    // then finds Continue in place of Buy.
    if (dialog && event == ZRMMapChargingItemListLayerEvent::SuccessAlertClosed) dialog->refresh();
}

void ZRMBattleOverLayer::report(ZRMBattleOverEventType event) {
    if (m_delegate) m_delegate->onEventBattleOver(this, event);
}
