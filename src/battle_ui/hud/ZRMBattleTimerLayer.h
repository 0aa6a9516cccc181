#pragma once

#include "app/ui/Animations.h"
#include "tavlo/TVLView.h"

/// The clock of an online turn. Each turn's clock slides in from the left and ticks down to 0, while the last turn's
/// leaves over the top. It only shows the time: the server ends the turn.
class ZRMBattleTimerLayer : public TVLView, public AnimationListener {
public:
    enum Tag { Clock = 1 };

    static ZRMBattleTimerLayer* create() { return make<ZRMBattleTimerLayer>(); }
    bool init() override;

    /// With `keepFrozen` the clock that leaves keeps its number; without, it rings out at 0.
    void startTimer(int seconds, bool keepFrozen);
    void stopTimer(bool keepFrozen) { stopAnim(keepFrozen); }
    /// Holds the clock until the next start.
    void pauseTimer();

    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void changeCount();
    void stopAnim(bool keepFrozen);

    int m_countdownValue = 0;
};
