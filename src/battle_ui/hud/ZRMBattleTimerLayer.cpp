/*
 * Ticks an animated clock down once a second through an action on this layer that schedules its
 * own successor. The current clock is the child that holds the Clock tag. Stopping takes the tag
 * away, so the old clock can slide out by itself while a new one takes its place.
 */
#include "battle_ui/hud/ZRMBattleTimerLayer.h"

#include "app/ui/Widgets.h"
#include "battle_ui/hud/Effects.h"

namespace {

constexpr float OffScreenX = -50;
constexpr float RestX = 70;
constexpr float BelowTop = 115;

std::string sectionOf(int seconds) {
    return "count" + std::to_string(seconds);
}

} // namespace

bool ZRMBattleTimerLayer::init() {
    setSize(windowSize());
    return true;
}

void ZRMBattleTimerLayer::startTimer(int seconds, bool keepFrozen) {
    stopAnim(keepFrozen);
    AnimationNode* clock = loadAnimation("flash/zrm_f_battle_online_countdown.sam", Clock, this);
    if (!clock) return;
    const float y = height() - BelowTop;
    addTo(this, clock, Clock, hud::cornerFor(clock, {OffScreenX, y}));
    clock->run(act::moveTo(0.2f, hud::cornerFor(clock, {RestX, y})));
    m_countdownValue = std::max(seconds, 0);
    changeCount();
}

// Started at 2, it plays count2 at once, then count1 and count0 a second apart. The value is then
// -1 and no further tick is scheduled.
void ZRMBattleTimerLayer::changeCount() {
    AnimationNode* clock = child<AnimationNode>(Clock);
    if (!clock) return;
    // A turn longer than the clock's dial shows nothing until its seconds are on it.
    if (const std::string section = sectionOf(m_countdownValue); clock->hasSection(section)) clock->play(section);
    if (--m_countdownValue >= 0) run(act::sequence({act::delay(1), act::call([this] { changeCount(); })}));
}

void ZRMBattleTimerLayer::stopAnim(bool keepFrozen) {
    // Drops the tick that is still waiting, which would otherwise go on counting alongside the
    // next turn's.
    stopAllActions();
    AnimationNode* clock = child<AnimationNode>(Clock);
    if (!clock) return;
    if (keepFrozen) {
        clock->pause();
    } else {
        clock->play(sectionOf(0));
    }
    // Without its tag, the leaving clock is out of reach of later ticks and pauses.
    clock->setTag(NoTag);
    const Vec2 aboveWindow = hud::cornerFor(clock, {RestX, height()});
    clock->run(act::sequence({act::delay(0.2f), act::moveTo(0.1f, aboveWindow), act::removeSelf()}));
}

void ZRMBattleTimerLayer::pauseTimer() {
    if (auto* clock = child<AnimationNode>(Clock)) clock->pause();
    pauseActivity();
}

void ZRMBattleTimerLayer::OnAnimSectionEnd(int id, const std::string& /*section*/) {
    if (auto* clock = child<AnimationNode>(id)) clock->pause();
}
