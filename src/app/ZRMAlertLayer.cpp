// The frame of the alert and its buttons. The kinds are laid out in ZRMAlertLayerKinds.cpp.

#include "app/ZRMAlertLayer.h"

#include "app/ZRMAnimUtils.h"
#include "data/ZRMDataRetainer.h"

namespace {

constexpr float FadeSeconds = 0.2f;

void showSwitch(TVLButtonView* button, const std::string& pictureKey, bool touchable) {
    // A button whose sprite is of another class keeps its picture, but its touch setting still
    // changes.
    if (auto* picture = dynamic_cast<Sprite*>(button->getSprite())) picture->setPicture(localized(pictureKey));
    button->setTouchEnable(touchable);
}

} // namespace

ZRMAlertLayer* ZRMAlertLayer::createFrame(Listener* listener) {
    auto* alert = make<ZRMAlertLayer>();
    alert->initBase(listener);
    return alert;
}

// Every kind starts here: the init methods put their content into m_container, so it must exist
// before they run.
void ZRMAlertLayer::initBase(Listener* listener) {
    m_delegate = listener;
    setSize(windowSize());

    TVLButtonView* overlay = TVLButtonView::buttonWithFile("zrm_r_overlay.png", nullptr);
    overlay->setTouchDownEffectEnable(false);
    add(overlay, OverlayTag, {0, height()}, Anchor::TopLeft);
    m_container = add(emptyView(), ContainerTag, centre());
}

std::string ZRMAlertLayer::getButtonName(ZRMAlertButtonType type) {
    switch (type) {
    case ZRMAlertButtonTypeYes: return localized("zrm_r_common_alert_button_yes");
    case ZRMAlertButtonTypeNo: return localized("zrm_r_common_alert_button_no");
    case ZRMAlertButtonTypeOK: return localized("zrm_r_common_alert_button_ok");
    case ZRMAlertButtonTypeCancel: return localized("zrm_r_common_alert_button_cancel");
    case ZRMAlertButtonTypeRetry: return localized("zrm_r_common_alert_button_retry");
    case ZRMAlertButtonTypeTitle: return localized("zrm_r_common_alert_button_title");
    case ZRMAlertButtonTypeClose: return "zrm_r_common_btn_close.png";
    case ZRMAlertButtonTypeNone: break;
    }
    return {};
}

void ZRMAlertLayer::open(Node* host, int tag, int alertTag) {
    setAlertTag(alertTag);
    addTo(host, this, tag);
    showAlertWithAnim();
}

void ZRMAlertLayer::ask(Node* host, int tag, std::function<void(int)> then) {
    // The alert starts to close before `then` runs, so `then` may open another alert. A listener
    // given to the factory is still told as well.
    m_onAnswer = [this, then = std::move(then)](int index) {
        hideAlertWithAnim();
        if (then) then(index);
    };
    open(host, tag, m_alertTag);
}

void ZRMAlertLayer::showAlertWithAnim() {
    fadeOverlay(true);
    // The slide ends where the container stands now and starts from a point that depends on its
    // height, so the alert must be filled before it is shown.
    ZRMAnimUtils::showIconSlideFromTopAnim(m_container, 0, aboveWindow(), m_container->position());
}

void ZRMAlertLayer::hideAlertWithAnim() {
    fadeOverlay(false);
    // The buttons must not answer again while the panel slides out.
    m_container->m_bTouchEnabled = false;
    ZRMAnimUtils::hideIconSlideToTopAnim(m_container, 0, m_container->position(), aboveWindow(),
                                         act::call([this] { removeFromParent(); }));
}

void ZRMAlertLayer::fadeOverlay(bool fadeIn) {
    if (auto* overlay = child<TVLButtonView>(OverlayTag)) {
        ZRMAnimUtils::fadeChildren(overlay->getSprite(), FadeSeconds, fadeIn);
    }
}

void ZRMAlertLayer::onTap(int tag) {
    switch (tag) {
    case FirstButtonTag: return answer(ZRMAlertButtonIndexFirst);
    case SecondButtonTag: return answer(ZRMAlertButtonIndexSecond);
    // The choice is stored before the answer goes out, so a listener that calls
    // refreshPushPermitButtons sees the new state.
    case PushOnTag:
        ZRMDataRetainer::getInstance()->setPushPermission(ZRMDataRetainer::PushOn);
        return answer(ZRMAlertButtonIndexPushOn);
    case PushOffTag:
        ZRMDataRetainer::getInstance()->setPushPermission(ZRMDataRetainer::PushOff);
        return answer(ZRMAlertButtonIndexPushOff);
    }
}

void ZRMAlertLayer::answer(ZRMAlertButtonIndex index) {
    if (m_delegate) m_delegate->onButtonAlert(this, index);
    // The function is taken out of the member before it runs, so a second tap cannot call it
    // again.
    if (const auto onAnswer = std::exchange(m_onAnswer, {})) onAnswer(index);
}

void ZRMAlertLayer::addComment(const std::string& text, Color color) {
    constexpr float overlap = 5;
    TVLView* balloon = commentBalloon(text, color);
    const float balloonHeight = balloon->children().front()->height();
    // Needs the panel's height, so addPanel must come first. A panel 200 high and a balloon 40
    // high give (200 + 40) / 2 - 5 = 115: the balloon reaches from 135 down to 95, 5 below the
    // panel's edge at 100.
    addTo(m_container, balloon, CommentTag, {0, (m_container->height() + balloonHeight) / 2 - overlap});
}

void ZRMAlertLayer::refreshPushPermitButtons() {
    auto* on = m_container->child<TVLButtonView>(PushOnTag);
    auto* off = m_container->child<TVLButtonView>(PushOffTag);
    // Kinds without the two switches are left alone.
    if (!on || !off) return;

    for (TVLButtonView* button : {on, off}) {
        button->setTouchDownEffectEnable(false);
        button->setTouchEnable(false);
    }
    // The switch of the current choice cannot be touched, the other can. A player who was not
    // asked yet sees the same as one who chose off.
    switch (ZRMDataRetainer::getInstance()->getPushPermission()) {
    case ZRMDataRetainer::PushOn:
        showSwitch(on, "zrm_r_btn_on", false);
        showSwitch(off, "zrm_r_btn_off_off", true);
        break;
    case ZRMDataRetainer::PushOff:
    case ZRMDataRetainer::PushNotAsked:
        showSwitch(on, "zrm_r_btn_on_off", true);
        showSwitch(off, "zrm_r_btn_off", false);
        break;
    }
}
