#pragma once

#include "battle_ui/hud/ZRMBattleToolLayer.h"

class ZRMBattleInfoLayer;
class ZRMBattlePlayer;

class ZRMBattleInfoLayerDelegate {
public:
    /// A tool of the tool bar was tapped, whatever the state of the battle.
    virtual void onTool(ZRMBattleInfoLayer*, ZRMBattleToolLayer*, ZRMSKILLSOCKET) {}

protected:
    ~ZRMBattleInfoLayerDelegate() = default;
};

/// The head-up display of a battle. It lays the small displays out around the barrel and hands each of the scene's
/// updates to the one that shows it.
class ZRMBattleInfoLayer : public TVLView, public ZRMBattleToolLayerDelegate {
public:
    enum Tag { Timer = 1, Players, ToolBar, Gauge, Meter, Counters, BossTurn };

    static ZRMBattleInfoLayer* create() { return make<ZRMBattleInfoLayer>(); }
    bool init() override;
    void setDelegate(ZRMBattleInfoLayerDelegate* listener) { m_delegate = listener; }

    /// The local player's STR has changed.
    void updateGauge(int delta, ZRMCHANGESTRTYPE type);
    /// Anyone's STR has changed.
    void updateDetail(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type);
    void changePlayer(ZRMBattlePlayer* previous, ZRMBattlePlayer* next);
    void updateTurnMeter(float seconds);

    void updateTool();
    void updateToolCountDown();

    /// 1 is the top of the barrel.
    void updateScrollMeter(float ratio);
    void showHitHoleArea(float percent);

    void updateGetCoin();
    void updateGetTool();

    // The clock of an online turn.
    void startTime(int seconds, char keepFrozen);
    void pauseTime();
    void stopTime();

    // Outside boss battles these do nothing, and the count is 0.
    void setBossTurn(int turns);
    int decrementBossTurn();

    void onTool(ZRMBattleToolLayer* toolBar, ZRMSKILLSOCKET socket) override;

private:
    ZRMBattleInfoLayerDelegate* m_delegate = nullptr;
};
