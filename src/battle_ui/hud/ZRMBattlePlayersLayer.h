#pragma once

#include "app/ui/ScreenView.h"
#include "battle/rules/BattleCodes.h"

class PlayerPanel;
class ZRMBattlePlayer;

/// The row of player panels along the top of a battle, in turn order. A tap on a panel opens that player's detail over
/// the row, and the next tap closes it.
class ZRMBattlePlayersLayer : public ScreenView {
public:
    /// The panels, and their buttons, count up from the first.
    enum Tag { FirstPanel = 1, TurnMeter = 10, Detail, CloseDetail = 101 };

    static ZRMBattlePlayersLayer* create() { return make<ZRMBattlePlayersLayer>(); }
    bool init() override;

    /// Does nothing unless there are both: the first panel is active from the start.
    void changePlayer(ZRMBattlePlayer* previous, ZRMBattlePlayer* next);
    /// The meter of the seconds spent in a turn is kept up to date, but hidden.
    void updateTurnMeter(float seconds);
    void updateDetail(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type);
    void showDetail(int index);

private:
    enum MeterTag { MeterBack = 1, MeterBar, MeterSeconds = 4 };

    static TVLView* makeTurnMeter();
    PlayerPanel* panelAt(int index) const;
    void moveTurnMeterTo(const PlayerPanel* panel);

    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }

    int m_detailPlayerIndex = 0;
};
