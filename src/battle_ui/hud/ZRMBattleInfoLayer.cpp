#include "battle_ui/hud/ZRMBattleInfoLayer.h"

#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/hud/ZRMBattleBossTurnCountLayer.h"
#include "battle_ui/hud/ZRMBattleGaugeLayer.h"
#include "battle_ui/hud/ZRMBattleGetLayer.h"
#include "battle_ui/hud/ZRMBattleMeterLayer.h"
#include "battle_ui/hud/ZRMBattlePlayersLayer.h"
#include "battle_ui/hud/ZRMBattleTimerLayer.h"

bool ZRMBattleInfoLayer::init() {
    setSize(windowSize());
    addTo(this, ZRMBattleTimerLayer::create(), Timer);
    addTo(this, ZRMBattlePlayersLayer::create(), Players, {0, height()}, Anchor::TopLeft);

    ZRMBattleToolLayer* toolBar = addTo(this, ZRMBattleToolLayer::create(), ToolBar, {0, 5});
    toolBar->setDelegate(this);
    const Node* gauge = addTo(this, ZRMBattleGaugeLayer::create(), Gauge, {0, toolBar->frame().top() + 5});
    addTo(this, ZRMBattleMeterLayer::create(), Meter, {width() - 10, gauge->frame().top() + 10}, Anchor::BottomRight);

    addTo(this, ZRMBattleGetLayer::create(), Counters);
    if (isBossBattle()) {
        addTo(this, ZRMBattleBossTurnCountLayer::create(ZRMBattleManagerHelper::getBossTurnCountMax()), BossTurn);
    }
    return true;
}

void ZRMBattleInfoLayer::updateGauge(int delta, ZRMCHANGESTRTYPE type) {
    if (auto* gauge = child<ZRMBattleGaugeLayer>(Gauge)) gauge->updateInfo(delta, type);
}

void ZRMBattleInfoLayer::updateDetail(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type) {
    if (auto* players = child<ZRMBattlePlayersLayer>(Players)) players->updateDetail(player, delta, type);
}

void ZRMBattleInfoLayer::changePlayer(ZRMBattlePlayer* previous, ZRMBattlePlayer* next) {
    if (auto* players = child<ZRMBattlePlayersLayer>(Players)) players->changePlayer(previous, next);
}

void ZRMBattleInfoLayer::updateTurnMeter(float seconds) {
    if (auto* players = child<ZRMBattlePlayersLayer>(Players)) players->updateTurnMeter(seconds);
}

void ZRMBattleInfoLayer::updateTool() {
    if (auto* toolBar = child<ZRMBattleToolLayer>(ToolBar)) toolBar->updateSelf();
}

void ZRMBattleInfoLayer::updateToolCountDown() {
    if (auto* toolBar = child<ZRMBattleToolLayer>(ToolBar)) toolBar->updateToolCountDown();
}

void ZRMBattleInfoLayer::updateScrollMeter(float ratio) {
    if (auto* meter = child<ZRMBattleMeterLayer>(Meter)) meter->setMeter(ratio);
}

void ZRMBattleInfoLayer::showHitHoleArea(float percent) {
    if (auto* meter = child<ZRMBattleMeterLayer>(Meter)) meter->setArea(percent);
}

void ZRMBattleInfoLayer::updateGetCoin() {
    if (auto* counters = child<ZRMBattleGetLayer>(Counters)) counters->updateCoin();
}

void ZRMBattleInfoLayer::updateGetTool() {
    if (auto* counters = child<ZRMBattleGetLayer>(Counters)) counters->updateTool();
}

void ZRMBattleInfoLayer::startTime(int seconds, char keepFrozen) {
    if (auto* timer = child<ZRMBattleTimerLayer>(Timer)) timer->startTimer(seconds, keepFrozen != 0);
}

void ZRMBattleInfoLayer::pauseTime() {
    if (auto* timer = child<ZRMBattleTimerLayer>(Timer)) timer->pauseTimer();
}

void ZRMBattleInfoLayer::stopTime() {
    if (auto* timer = child<ZRMBattleTimerLayer>(Timer)) timer->stopTimer(true);
}

void ZRMBattleInfoLayer::setBossTurn(int turns) {
    if (auto* title = child<ZRMBattleBossTurnCountLayer>(BossTurn)) title->setTurn(turns);
}

int ZRMBattleInfoLayer::decrementBossTurn() {
    auto* title = child<ZRMBattleBossTurnCountLayer>(BossTurn);
    return title ? title->decrementTurn() : 0;
}

void ZRMBattleInfoLayer::onTool(ZRMBattleToolLayer* toolBar, ZRMSKILLSOCKET socket) {
    if (m_delegate) m_delegate->onTool(this, toolBar, socket);
}
