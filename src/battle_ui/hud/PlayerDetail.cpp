#include "battle_ui/hud/PlayerDetail.h"

#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/hud/Effects.h"
#include "data/ZRMStatusManager.h"

namespace {

constexpr float Margin = 10;
/// As on the panel, scaled with the pennant.
constexpr float NameBelowBadge = 12.7f;

/// A boss has no name and no STR of its own: it goes by its stage's name, and nothing wears it down.
bool isNamelessBoss(const ZRMBattlePlayer& player) {
    return player.name.empty() && player.strMax <= 0 &&
           ZRMStageData::isBossStage(ZRMBattleManagerHelper::getManager()->getCurrentStage());
}

std::string shownName(const ZRMBattlePlayer& player) {
    return isNamelessBoss(player) ? ZRMBattleManagerHelper::getManager()->getCurrentStage()->name : player.name;
}

float barShare(const ZRMBattlePlayer& player) {
    return isNamelessBoss(player) ? 1.f : hud::strengthShare(player);
}

} // namespace

bool PlayerDetail::init(const PlayerPanel* panel, Size area) {
    setSize(area);
    const float middle = height() / 2;
    addTo(this, fileSprite("zrm_r_battle_player_detail_back.png"), Back, area.centre());

    Sprite* pennant = fileSprite(panel->facelessBackFile());
    const Vec2 half = pennant->size().centre();
    pennant->setScaleX(1.02f);
    pennant->setScaleY(1.06f);
    addTo(this, pennant, Pennant, {Margin + half.x, middle});
    const Vec2 faceAt{Margin, middle + 0.5f};
    if (!panel->isSelf()) addTo(this, fileSprite(panel->backFile(true)), Face, faceAt, Anchor::Left);
    addTo(this, panel->makeBossFace(), BossFace, faceAt, Anchor::Left);
    const Node* badge =
        addTo(this, fileSprite(panel->badgeFile()), Badge, half + Vec2{panel->isSelf() ? 12.f : 0.f, 10});
    if (panel->isSelf()) {
        // The player's own pennant has no face, so its band carries the nickname, as on the row of panels.
        const std::string nickname = ZRMStatusManager::sharedManager()->getName();
        addTo(this, squeezed(messageLabel(nickname, 8, {.align = TextAlign::Centre}), pennant->width() - 16),
              PennantName, badge->position() - Vec2{0, NameBelowBadge});
    }

    const float left = pennant->width() + 2 * Margin;
    Label* name = squeezed(messageLabel(shownName(panel->player()), 15), width() - left - 2 * Margin);
    addTo(this, name, Name, {left, middle + 3}, Anchor::BottomLeft);
    const Rect title = addTo(this, fileSprite(hud::StrengthTitle), Title, {left, middle - 3}, Anchor::TopLeft)->frame();

    const Vec2 barStart{title.right() + 5, title.centre().y};
    addTo(this, fileSprite("zrm_r_battle_player_detail_str_back.png"), BarBack, barStart, Anchor::Left);
    addTo(this, fileSprite("zrm_r_battle_player_detail_str.png"), Bar, barStart, Anchor::Left)
        ->setScaleX(barShare(panel->player()));
    return true;
}

void PlayerDetail::showChange(const ZRMBattlePlayer& player, ZRMCHANGESTRTYPE type) {
    Node* bar = childByTag(Bar);
    bar->stopAllActions();
    bar->run(act::scaleTo(hud::BarSeconds, barShare(player), 1));
    if (type == ZRMCHANGESTRTYPE::Attack) hud::shake(this);
    if (hud::isRecovery(type)) hud::playRecovery(this, this, Effect, {bar->frame().right() - 10, 12});
}
