/*
 * Draws the turn banners, the boss counter and the boss attack as children of one window-sized
 * layer. A tag names both the child and its animation, so play() can replace a running one and
 * OnAnimSectionEnd() knows which child to remove. The shades are separate: enemy and boss turns
 * raise them, and they stay until showYourTurn() lifts them. The boss sequence runs on timers and
 * not on the ends of animations, so its delays have to fit the lengths of the clips.
 */
#include "battle_ui/overlay/ZRMBattleTurnEffectLayer.h"

#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManagerHelper.h"

#include <fmt/format.h>

namespace {

constexpr float ShadeSeconds = 0.2f;
// Moments of the animations, in seconds from their start.
constexpr float CounterFlips = 1.2f;
constexpr float WarningEnds = 3.6f;
constexpr float AttackLands = 1.6f;

/// The window height for which the boss's animations are drawn.
constexpr float BossStageHeight = 568;

/// The pictures of the counter that take the digits of one number.
struct DigitSlots {
    const char* tens;
    const char* ones;
};
// These are names of pictures inside the animation, which showNumber() swaps for digit files. The
// second pair is filled only for the section that shows the old and the new count.
constexpr DigitSlots FirstNumber{"zrm_f_battle_boss_turn_count_32x52.png", "zrm_f_battle_boss_turn_count_32x52_2.png"};
constexpr DigitSlots SecondNumber{"zrm_f_battle_boss_turn_count_32x52_3.png",
                                  "zrm_f_battle_boss_turn_count_32x52_4.png"};

// Two slots can hold 0 to 99, so the number is clamped first. 42 gives 4 and 2, 120 shows as 99,
// and 7 puts the picture without a digit in its name in the tens slot.
void showNumber(AnimationNode* counter, const DigitSlots& slots, int number) {
    const auto digit = [](int value) { return fmt::format("flash/zrm_r_f_battle_boss_turn_count_{}.png", value); };
    const int shown = std::clamp(number, 0, 99);
    counter->replacePicture(slots.tens, shown >= 10 ? digit(shown / 10) : "flash/zrm_r_f_battle_boss_turn_count.png");
    counter->replacePicture(slots.ones, digit(shown % 10));
}

} // namespace

bool ZRMBattleTurnEffectLayer::init() {
    setSize(windowSize());
    return true;
}

// Both shades are lifted without asking which is up, since liftShade() ignores a missing one. The
// tag range also takes in TurnEnd, which lies between the two banners.
void ZRMBattleTurnEffectLayer::showYourTurn() {
    liftShade(EnemyShade);
    liftShade(BossShade);
    removeChildren(YourTurn, EnemyTurn);
    play(YourTurn, "flash/zrm_f_buttle_your_turn.sam", "your_turn", centre());
}

void ZRMBattleTurnEffectLayer::showEnemyTurn() {
    // One word picks both the shade and the animation, so each kind of opponent needs both files
    // under the same name. The section is called the same in either file.
    const char* opponent = isOnlineBattle() ? "rival" : "enemy";
    raiseShade(EnemyShade, fmt::format("zrm_r_battle_over_{}.png", opponent));
    play(EnemyTurn, fmt::format("flash/zrm_f_buttle_{}_turn.sam", opponent), "enemy_turn", centre());
}

void ZRMBattleTurnEffectLayer::showTurnEnd() {
    removeChildren(YourTurn, EnemyTurn);
    play(TurnEnd, "flash/zrm_f_buttle_turn_end.sam", "turn_end", centre());
}

void ZRMBattleTurnEffectLayer::showBossTurnWait() {
    AnimationNode* counter = playCounter("loop", 2);
    if (counter) showNumber(counter, FirstNumber, ZRMBattleManagerHelper::getBossTurnCount());
}

void ZRMBattleTurnEffectLayer::showBossTurnDecrement() {
    // The battle's count is already the new one, so the old one is rebuilt by adding 1: with 3
    // left, the counter goes from 4 to 3. The sounds below play even if the animation is missing.
    if (AnimationNode* counter = playCounter("boss_turn_count", 0)) {
        const int left = ZRMBattleManagerHelper::getBossTurnCount();
        showNumber(counter, FirstNumber, left + 1);
        showNumber(counter, SecondNumber, left);
    }
    playSoundBossStand();
    after(CounterFlips, playSoundBossTurnDecrement);
}

void ZRMBattleTurnEffectLayer::showBossTurnDecrement(float delay) {
    // The count is read when the delay has run out, not when this is called.
    after(delay, [this] { showBossTurnDecrement(); });
}

void ZRMBattleTurnEffectLayer::showBossAttackSequence() {
    // Both timers start now, so the second delay has to include the first: the warning comes at
    // 0.8 s, the attack at 4.4 s and its sound at 6.0 s.
    after(BossLeadIn, [this] { showBossTurn(); });
    after(BossLeadIn + WarningEnds, [this] { showBossAttack(); });
}

void ZRMBattleTurnEffectLayer::showBossTurn() {
    raiseShade(BossShade, "zrm_r_battle_over_boss.png");
    play(BossTurn, "flash/zrm_f_battle_boss_turn.sam", "boss_turn", centre());
}

void ZRMBattleTurnEffectLayer::showBossAttack() {
    play(BossAttack, "flash/boss_turn_attact.sam", "boos_turn_attact", bossStage());
    playSoundBossStand();
    after(AttackLands, playSoundBossAttack);
}

void ZRMBattleTurnEffectLayer::OnAnimSectionEnd(int id, const std::string& /*section*/) {
    // These two keep their last picture after the section ends. The counter goes when another
    // counter replaces it, the attack also through cleanUpEffects().
    const bool restsOnLastFrame = id == BossCounter || id == BossAttack;
    // The animation that has ended is the one making this call, so its removal waits for the next
    // step.
    if (!restsOnLastFrame) removeOnNextStep(this, id);
}

AnimationNode* ZRMBattleTurnEffectLayer::play(Tag tag, const std::string& file, const std::string& section,
                                              Vec2 middle) {
    // Keeps one child per tag, so that a lookup by tag cannot find an older animation.
    removeChildByTag(tag);
    return playCentred(this, {file, section, tag, this}, middle);
}

AnimationNode* ZRMBattleTurnEffectLayer::playCounter(const std::string& section, float shift) {
    return play(BossCounter, "flash/zrm_f_battle_boss_turn_count.sam", section, bossStage() + Vec2{shift, 108});
}

Vec2 ZRMBattleTurnEffectLayer::bossStage() const {
    // A window 480 high gives a shift of 44 and a height of 196, one of 568 gives no shift and
    // 284. Both are 284 below the top edge. Truncating keeps the shift whole.
    return centre() - Vec2{0, std::trunc((BossStageHeight - height()) / 2)};
}

void ZRMBattleTurnEffectLayer::raiseShade(Tag tag, const std::string& file) {
    // A shade that is already up stays as it is, so repeated calls neither stack shades nor
    // restart the fade.
    if (childByTag(tag)) return;
    Sprite* shade = add(fileSprite(file), tag, centre());
    shade->setOpacity(0);
    shade->run(act::fadeIn(ShadeSeconds));
}

void ZRMBattleTurnEffectLayer::liftShade(Tag tag) {
    Node* shade = childByTag(tag);
    if (!shade) return;
    shade->setTag(-tag); // the next one may rise while this one fades
    shade->run(act::sequence({act::fadeOut(ShadeSeconds), act::removeSelf()}));
}

void ZRMBattleTurnEffectLayer::removeChildren(Tag first, Tag last) {
    // Goes by the order of the Tag enum: moving or inserting a tag changes what this and
    // cleanUpEffects() remove.
    for (int tag = first; tag <= last; ++tag) removeChildByTag(tag);
}

void ZRMBattleTurnEffectLayer::playSoundBossStand() {
    ZRMSoundUtils::getInstance()->playEffect_BattleBossStand();
}

void ZRMBattleTurnEffectLayer::playSoundBossAttack() {
    ZRMSoundUtils::getInstance()->playEffect_BattleBossAttack();
}

void ZRMBattleTurnEffectLayer::playSoundBossTurnDecrement() {
    ZRMSoundUtils::getInstance()->playEffect_BattleBossTurnDecrement();
}
