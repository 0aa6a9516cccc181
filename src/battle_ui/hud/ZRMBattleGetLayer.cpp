#include "battle_ui/hud/ZRMBattleGetLayer.h"

#include "app/ui/Widgets.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "tavlo/TVLStringUtil.h"

namespace {

constexpr float CountersRight = 71;

std::string toolsWon() {
    return TVLStringUtil::moneyFormat(std::ssize(ZRMBattleManagerHelper::getManager()->getTools()));
}

} // namespace

bool ZRMBattleGetLayer::init() {
    const float top = windowSize().height;
    Sprite* plate = fileSprite("zrm_r_battle_kp_back.png");
    place(plate, {0, top - 85}, Anchor::Left);
    addChild(plate);

    m_shownKP = ZRMBattleManagerHelper::getManager()->getKP();
    const std::string kp = TVLStringUtil::moneyFormat(m_shownKP);
    addTo(this, digitLabel(Digits::Yellow, kp), KP, {CountersRight, top - 77}, Anchor::Right);
    addTo(this, digitLabel(Digits::Yellow, toolsWon()), Tools, {CountersRight, top - 95}, Anchor::Right);
    return true;
}

void ZRMBattleGetLayer::updateCoin() {
    m_shownKP = std::max(m_shownKP, ZRMBattleManagerHelper::getManager()->getKP());
    child<AtlasLabel>(KP)->setText(TVLStringUtil::moneyFormat(m_shownKP));
}

void ZRMBattleGetLayer::updateTool() {
    child<AtlasLabel>(Tools)->setText(toolsWon());
}

void ZRMBattleGetLayer::OnAnimSectionEnd(int id, const std::string& section) {
    AnimationNode* coin = child<AnimationNode>(Coin);
    if (id != Coin || !coin) return;
    if (section == "coin") coin->play("wait");
    if (section == "wait") coin->pause();
}
