/*
 * Fills a popup from the player's knife count and turns each tap into one event for the delegate.
 * The frame is set up once in init, while everything inside it is made by initMainView, which
 * refresh runs again on an emptied panel. The count shown and the choice between Continue and Buy
 * come from the same reading, so they agree.
 */
#include "battle_ui/overlay/ZRMBattleOverContinueLayer.h"

#include "data/ZRMStatusManager.h"

namespace {

constexpr const char* BackFile = "zrm_r_battle_continue_back.png";
constexpr float LineHeight = 25;
/// From the middle of the panel to that of each button.
constexpr float ButtonSpread = 53;

} // namespace

bool ZRMBattleOverContinueLayer::init() {
    // The panel itself is a bare view of the picture's size. The picture is one of its children,
    // so refresh can clear everything and start over.
    initWithPanel(emptyView(pictureSize(BackFile)), {.closeButton = false, .delay = 0.1f});
    initMainView();
    return true;
}

void ZRMBattleOverContinueLayer::refresh() {
    panel()->removeAllChildren();
    initMainView();
}

void ZRMBattleOverContinueLayer::initMainView() {
    const int knives = ZRMStatusManager::sharedManager()->getMagicKnifeCount();
    const float middle = panelCentre().x;
    const TextStyle style{
        .box = {panelSize().width - 5, LineHeight}, .align = TextAlign::Centre, .color = Color::Black};
    const auto addLine = [&](const std::string& text, Tag tag, float y) {
        return addToPanel(messageLabel(text, 15, style), tag, {middle, y})->frame();
    };

    addToPanel(fileSprite(BackFile), Back, panelCentre());
    // The lines are measured from the panel's width, and the picture leaves its sheet free there.
    const float firstLine = middle + LineHeight;
    // On a panel 280 wide the question stands at 165 and the price at 140. The count follows 49
    // below the middle of the price.
    addLine(localized("message_continue"), Question, firstLine);
    const Rect price = addLine(localized("message_use_one_magic_knife"), Price, firstLine - LineHeight);
    const std::string owned = localized("message_magic_knife_possession") + std::to_string(knives);
    const Rect count = addLine(owned, KnifeCount, price.centre().y - LineHeight - 24);

    const Vec2 left{middle - ButtonSpread, count.y - 8};
    const Vec2 right{middle + ButtonSpread, left.y};
    // Continue and Buy share one place, and only one of them exists at a time.
    if (knives > 0) {
        addToPanel(localizedButton("zrm_r_battle_continue_btn_yes"), Continue, left, Anchor::Top);
    } else {
        addToPanel(localizedButton("zrm_r_gacha_btn_buy"), Buy, left, Anchor::Top);
    }
    addToPanel(localizedButton("zrm_r_battle_continue_btn_no"), GiveUp, right, Anchor::Top);
}

void ZRMBattleOverContinueLayer::onTap(int tag) {
    using Event = ZRMBattleOverContinueEventType;
    // Any tag other than Continue and Buy counts as giving up.
    const Event event = tag == Continue ? Event::Continue : tag == Buy ? Event::Buy : Event::GiveUp;
    if (m_delegate) m_delegate->onEventBattleOverContinue(this, event);
}
