// The running battle: each report of the engine goes to the layers that show it.

#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/ZRMBattlePlayerUtils.h"
#include "battle/ZRMBattlePlayer_CPU_BOSS.h"
#include "data/ZRMMenuManager.h"
#include "scenes/battle/ZRMBattleScene.h"

namespace {

/// A stab is heard when its sword has gone in.
constexpr float StabSoundDelay = ZRMBattleTaruLayer::ThrustSeconds;

void playStabKnife() {
    ZRMSoundUtils::getInstance()->playEffect_BattleStab();
}

void playStabHit() {
    ZRMSoundUtils::getInstance()->playEffect_BattleHit();
}

void playChangeTurn() {
    ZRMSoundUtils::getInstance()->playEffect_BattleChangeTurn();
}

void playUseSkill() {
    ZRMSoundUtils::getInstance()->playEffect_BattleSkill();
}

void stopBGM() {
    ZRMSoundUtils::getInstance()->stopBGM();
}

} // namespace

// Turns

void ZRMBattleScene::coundDownChangeValue(int value) {
    overlay()->updateCoundDown(value);
    if (value == 0) playBGM();
}

// The previous player is null on the first turn. The enemy's sign shows only then or when the turn
// leaves the player: with enemies A and B, self to A shows it, A to B shows nothing new, and B to
// self shows the player's sign.
void ZRMBattleScene::didChangeTurn(ZRMBattlePlayer* previous, ZRMBattlePlayer* next) {
    info()->changePlayer(previous, next);
    info()->updateTool();
    // The boss's turn is charged as it begins, not when it ends.
    if (isBossBattle() && dynamic_cast<ZRMBattlePlayer_CPU_BOSS*>(next)) spendBossTurn();

    if (isSelf(next)) {
        overlay()->showYourTurn();
        enableBattleExitButton();
        playChangeTurn();
    } else if (!previous || isSelf(previous)) {
        overlay()->showEnemyTurn();
        disableBattleExitButton();
        if (isBossBattle()) barrel()->bossTurnScrollAction();
        playChangeTurn();
        // The player's turn has just run out, so an open question about a tool or a pass no longer
        // applies.
        if (previous) closeAlerts();
    }
}

void ZRMBattleScene::spendBossTurn() {
    // The count drops on each call, even when the battle is already lost. With 1 turn left, a pass
    // loses on the boss's turn, and the isLostToBoss check keeps the extra charge from starting a
    // second attack.
    if (ZRMBattleManagerHelper::decrementBossTurn() > 0 || isLostToBoss()) return;

    freeze();
    // Has to be stored before the flight ends, because didEndFlyAnimation picks the outcome from
    // it.
    ZRMBattleManagerHelper::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE::Lost);
    ZRMMenuManager::sharedManager()->setShowBattleResult(true);
    overlay()->showBossAttackEffect();
    barrel()->bossAttack();
}

// The music stops only after StabSoundDelay, when the sword is in, while touch, exit button and
// timer stop at once. gameContinue gives touch and music back.
void ZRMBattleScene::freeze() {
    after(StabSoundDelay, stopBGM);
    disableBattleExitButton();
    overlay()->takeTouch(true);
    info()->pauseTime();
}

// A null player is ignored, as isSelf is false for it too. The player's own change goes to both
// the gauge and the detail.
void ZRMBattleScene::didChangeSTR(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type) {
    if (isSelf(player)) info()->updateGauge(delta, type);
    if (player) info()->updateDetail(player, delta, type);
}

void ZRMBattleScene::didRefreshForContinue() {
    barrel()->updateViewKnife();
    barrel()->resetZoruma();
    if (isBossBattle()) {
        // A continue against the boss starts again with the full count of turns.
        info()->setBossTurn(ZRMBattleManagerHelper::getBossTurnCountMax());
    } else {
        info()->showHitHoleArea(rules::WholeBarrel); // the pirate has moved, so a hint would lead astray
    }
}

// Stabs

void ZRMBattleScene::didStabbedHoleSomeoneSuccess(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus) {
    const bool byMe = isSelf(battle().getPlayer(hole->stabbedBy));
    if (hole->hidesPirate()) {
        pirateFound(byMe);
    } else {
        after(StabSoundDelay, playStabKnife);
    }
    barrel()->stab(hole, bonus);
    if (byMe) showSkillOfStab(*hole);
    if (hole->holeType == ZRMHoleType::KP) info()->updateGetCoin();
    if (hole->holeType == ZRMHoleType::Tool) info()->updateGetTool();
}

void ZRMBattleScene::pirateFound(bool byMe) {
    freeze();
    if (byMe) after(StabSoundDelay, playStabHit);
    if (byMe && isBossBattle()) ZRMBattleManagerHelper::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE::Won);
    // When someone else finds the pirate, the result is flagged only online, where no continue can
    // follow.
    if (byMe || isOnlineBattle()) ZRMMenuManager::sharedManager()->setShowBattleResult(true);
}

// Call it for the player's own stab only: getPlayerSelf is used without a null check.
void ZRMBattleScene::showSkillOfStab(const ZRMBattleHoleData& hole) {
    const ZRMSkillType skill = ZRMBattlePlayerUtils::skillOf(battle().getPlayerSelf()->getBattleToolUsingSelf()).type;
    if (skill == ZRMSkillType::ConstantlyCount) info()->updateToolCountDown();
    if (skill == ZRMSkillType::Gamble) overlay()->showToolEffectGamble(hole.hidesPirate());
}

void ZRMBattleScene::didStabbedHoleSomeoneFaild(ZRMBattleHoleData*, ZRMBattlePlayer* player, ZRMSTABRESULT result) {
    // Other failed stabs, and those of other players, raise no question. A yes leads to pass().
    if (result == ZRMSTABRESULT::NotEnoughSTR && isSelf(player)) confirm(PassAlert, "message_pass");
}

// Skills

void ZRMBattleScene::didUseSkill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET, ZRMSKILLRESULT result) {
    // Refreshed even for a refused skill; everything below needs one that was really used.
    info()->updateTool();
    if (result != ZRMSKILLRESULT::Used) return;

    const rules::Skill skill = ZRMBattlePlayerUtils::skillOf(tool);
    // Only the player's own search is shown, since an opponent's would give away where the pirate
    // is. The barrel changes below are shown whoever caused them.
    if (skill.type == ZRMSkillType::HitSearch && isSelf(player)) info()->showHitHoleArea(skill.value1);
    if (skill.type == ZRMSkillType::KnifeTakeOut) barrel()->updateViewKnife();
    if (skill.type == ZRMSkillType::ZorumaMove) {
        barrel()->skillMoveZoruma();
        info()->updateGetCoin();
    }

    if (isSelf(player)) {
        playUseSkill();
    } else if (const ZRMBattlePlayer* self = battle().getPlayerSelf()) {
        overlay()->showToolEffectEnemy(player->turnOrder, self->turnOrder);
    }
    overlay()->showToolEffect(tool);
}

void ZRMBattleScene::didUseSkillEnd(ZRMBattlePlayer* player, ZRMSKILLSOCKET) {
    if (isSelf(player)) info()->updateTool();
}
