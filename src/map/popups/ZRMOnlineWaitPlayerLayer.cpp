/*
 * Shows a seat as a background picture with a name, a rate and, at times, a mark. init creates
 * both labels empty and leaves the filling to setPlayer, so the first player and any later one
 * take the same path.
 */
#include "map/popups/ZRMOnlineWaitPlayerLayer.h"

#include "app/ui/Widgets.h"
#include "battle/ZRMBattlePlayer.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMStatusUtils.h"

namespace {

constexpr float Margin = 5;

} // namespace

bool ZRMOnlineWaitPlayerLayer::init(const ZRMBattlePlayer* player) {
    Sprite* back = fileSprite("zrm_r_online_wait_name_back.png");
    setSize(back->size());
    addTo(this, back, Background, size().centre());

    const TextStyle style{.color = Color::Black};
    addTo(this, messageLabel("", 16, style), Name, {Margin, height() - Margin}, Anchor::TopLeft);
    addTo(this, messageLabel("", 14, style), Rate, {width() - 20, Margin}, Anchor::BottomRight);
    setPlayer(player);
    return true;
}

void ZRMOnlineWaitPlayerLayer::setPlayer(const ZRMBattlePlayer* player) {
    auto* name = child<Label>(Name);
    name->setText(player ? player->name : "");
    // The scale goes back to 1 first; otherwise the squeeze of an earlier, longer name would carry
    // over to this one.
    squeezed(scaled(name, 1), width() - 2 * Margin);
    child<Label>(Rate)->setText(player ? "RATE  " + std::to_string(ZRMStatusUtils::getDispRateWithRate(player->rate))
                                       : "");

    // The old mark is always taken off first, so that repeated calls don't pile up marks and a
    // seat that changes hands doesn't keep one.
    removeChildByTag(YouMark);
    if (player && player->userId == ZRMStatusManager::sharedManager()->getID()) {
        addTo(this, fileSprite("zrm_r_online_you.png"), YouMark, {width() - Margin, height() - Margin});
    }
}
