/*
 * Builds a poster popup from file names carried by the notice, letting each name through
 * serverNamedButton before a button is made from it. The poster's size decides the panel's size.
 * Later taps lead either to the shared two-button dialog or to the delegate, and that dialog keeps
 * a pointer to this page, which the destructor withdraws.
 */
#include "menus/notice/ZRMEventNoticeLayer.h"

#include "api/ResourceManifest.h"
#include "engine/core/Files.h"

using Tavlo::TVLDialog;

ZRMEventNoticeLayer::~ZRMEventNoticeLayer() {
    TVLDialog::removeDelegate(this);
}

bool ZRMEventNoticeLayer::init(ZRMEventNoticeData* notice) {
    if (!notice) return false;
    m_notice = notice;

    // Made before the panel, which takes its size from it. Without a jump address the poster
    // neither reacts to touches nor shows their effect.
    TVLButtonView* banner = serverNamedButton(m_notice->mainPicFileName);
    const bool leadsSomewhere = !m_notice->mainPicJumpUrl.empty();
    banner->setTouchEnable(leadsSomewhere);
    banner->setTouchDownEffectEnable(leadsSomewhere);
    initWithPanel(emptyView(banner->size()), {.closeButton = false});
    addToPanel(banner, BannerTag, {});

    TVLButtonView* close = serverNamedButton(m_notice->closeButtonFileName);
    // Empty bounds mean that the name was turned down, so the bundled picture stands in and the
    // page can still be closed.
    if (close->bounds().empty()) close = fileButton("zrm_r_common_btn_close.png");
    add(close, CloseTag, {centre().x, panel()->position().y}, Anchor::Bottom);
    return true;
}

TVLButtonView* ZRMEventNoticeLayer::serverNamedButton(const std::string& file) {
    return ResourceManifest::isSafeName(file) && Files::exists(file) ? fileButton(file) : touchArea({});
}

void ZRMEventNoticeLayer::offerJump() {
    TVLDialog* dialog = TVLDialog::sharedDialog();
    dialog->setDelegate(this);
    dialog->show2ButtonWithURL(0, localized("message_dialog_title_confirm"), m_notice->confirmMessage,
                               m_notice->confirmBtnCancel, m_notice->confirmBtnOk, m_notice->mainPicJumpUrl, true);
}

void ZRMEventNoticeLayer::onTap(int tag) {
    if (!m_delegate) return;
    if (tag == BannerTag) offerJump();
    if (tag == CloseTag) m_delegate->onEventEventNotice(this, ZRMEventNoticeEventType::Close);
}

ScreenView::TapSound ZRMEventNoticeLayer::tapSound(int tag) const {
    return m_delegate && tag == CloseTag ? TapSound::Before : TapSound::None;
}
