/*
 * Plays the win or lose animation over a tap area as large as the window and passes each tap to
 * the delegate. Winning loops a single section, while losing plays a landing once and then loops a
 * second section.
 */
#include "battle_ui/overlay/ZRMBattleResultLayer.h"

namespace {

constexpr const char* LoseLanding = "you_lose_1";

} // namespace

bool ZRMBattleResultLayer::init() {
    setSize(windowSize());
    return true;
}

void ZRMBattleResultLayer::showWin() {
    makeNextButton();
    playCentred(this, {"flash/zrm_f_battle_result_youwin.sam", "you_win", Win, this, /*loop*/ true}, centre());
}

void ZRMBattleResultLayer::showLose() {
    makeNextButton();
    playCentred(this, {"flash/zrm_f_battle_result_youlose.sam", LoseLanding, Lose, this}, centre());
}

void ZRMBattleResultLayer::OnAnimSectionEnd(int id, const std::string& section) {
    // The looping section has another name, so its own ends do not start it again.
    if (id == Lose && section == LoseLanding) child<AnimationNode>(Lose)->play("you_lose_2", /*loop*/ true);
}

void ZRMBattleResultLayer::onTap(int /*tag*/) {
    if (m_delegate) m_delegate->onEventBattleResult(this, ZRMBattleResultEventType::Tapped);
}
