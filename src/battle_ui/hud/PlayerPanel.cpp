#include "battle_ui/hud/PlayerPanel.h"

#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/ZRMBattlePlayer_Self.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"

#include <fmt/format.h>

namespace {

constexpr float ActiveDrop = 8;
/// An opponent's badge makes room for the face.
constexpr float BadgeShift = 12;
constexpr float NameWidth = 62;

std::string backOf(const char* kind, int number, bool active) {
    return fmt::format("zrm_r_battle_{}_back_{}_{}.png", kind, number, active ? "on" : "off");
}

} // namespace

bool PlayerPanel::init(ZRMBattlePlayer* player, int order) {
    m_player = player;
    m_number = order + 1;
    setSize(addTo(this, fileSprite(backFile(false)), Back, {}, Anchor::BottomLeft)->size());
    if (isSelf()) {
        const std::string nickname = ZRMStatusManager::sharedManager()->getName();
        addTo(this, squeezed(messageLabel(nickname, 7.5f, {.align = TextAlign::Centre}), NameWidth), Name);
    }
    addTo(this, fileSprite(badgeFile()), Badge);
    addTo(this, fileSprite("zrm_r_battle_turn_off.png"), WaitingMark, {}, Anchor::BottomLeft);
    addTo(this, makeBossFace(), BossFace, {}, Anchor::BottomLeft);
    setActive(order == 0);
    return true;
}

void PlayerPanel::setActive(bool active) {
    child<Sprite>(Back)->setPicture(backFile(active));
    childByTag(WaitingMark)->setVisible(!active);
    if (Node* face = childByTag(BossFace)) face->setY(active ? 0 : ActiveDrop);

    const Vec2 middle = size().centre() - Vec2{0, active ? ActiveDrop : 0};
    if (Node* name = childByTag(Name)) name->setPosition(middle - Vec2{0, 2});
    childByTag(Badge)->setPosition(middle + Vec2{isSelf() ? 0 : -BadgeShift, 10});
}

bool PlayerPanel::isSelf() const {
    return dynamic_cast<const ZRMBattlePlayer_Self*>(m_player.get()) != nullptr;
}

std::string PlayerPanel::backFile(bool active) const {
    return backOf(isSelf() ? "player" : isOnlineBattle() ? "rival" : "enemy", m_number, active);
}

std::string PlayerPanel::facelessBackFile() const {
    return backOf("player", m_number, true);
}

std::string PlayerPanel::badgeFile() const {
    return fmt::format("zrm_r_battle_turn_{}.png", m_number);
}

Sprite* PlayerPanel::makeBossFace() const {
    const ZRMStageData* stage = ZRMBattleManagerHelper::getManager()->getCurrentStage();
    if (isSelf() || !ZRMStageData::isBossStage(stage)) return nullptr;
    const std::string file = fmt::format("zrm_r_battle_boss_face_{}.png", stage->id);
    return Files::exists(file) ? fileSprite(file) : nullptr;
}
