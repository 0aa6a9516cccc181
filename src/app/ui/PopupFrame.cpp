/*
 * Builds a popup from tagged children of one window-sized view and moves it in and out. The panel
 * slides while the overlay and the close button fade, each found again by its tag. Showing ends in
 * a hook for subclasses, hiding in the popup's removal. The frame must be built before either, as
 * both use the panel.
 */
#include "app/ui/PopupFrame.h"

#include "app/ZRMAnimUtils.h"

namespace {

/// From the panel's lower edge down to the close button's.
constexpr float CloseButtonDrop = 40;

} // namespace

bool PopupFrame::initWithPanel(const std::string& backFile, PopupStyle style) {
    return initWithPanel(pictureView(backFile, style.backTag), style);
}

bool PopupFrame::initWithPanel(TVLView* panel, PopupStyle style) {
    // Stored before any child is added, because the tags count on from it: a first tag of 10 gives
    // 10 for the touch sink, 11 for the overlay, 12 for the panel and 13 for the close button.
    m_style = style;
    setSize(windowSize());
    add(touchSink(), frameTag(TouchSinkTag));
    add(fileSprite("zrm_r_overlay.png"), frameTag(OverlayTag), centre());
    m_panel = add(panel, frameTag(PanelTag), centre(), Anchor::Centre);
    if (style.closeButton) addCloseButton();
    return true;
}

TVLButtonView* PopupFrame::addCloseButton() {
    // Reads the panel's position, so the panel must have been added already.
    const Vec2 position{centre().x, m_panel->position().y - CloseButtonDrop};
    return add(fileButton("zrm_r_common_btn_close.png"), frameTag(CloseTag), position, Anchor::Bottom);
}

void PopupFrame::open(Node* host, int tag) {
    addTo(host, this, tag);
    showWithAnim();
}

void PopupFrame::showWithAnim() {
    fadeSurround(true);
    // The slide ends where the panel is now, so call this with the panel at its resting place.
    ZRMAnimUtils::showIconSlideFromTopAnim(m_panel, m_style.delay, aboveWindow(), m_panel->position(),
                                           act::call([this] { didEndShowAnim(); }));
}

void PopupFrame::hideWithAnim() {
    fadeSurround(false);
    if (TVLButtonView* close = closeButton()) close->m_bTouchEnabled = false;
    m_panel->m_bTouchEnabled = false;
    // The popup stays in its host until the slide calls back.
    ZRMAnimUtils::hideIconSlideToTopAnim(m_panel, m_style.delay, m_panel->position(), aboveWindow(),
                                         act::call([this] { removeSelf(); }));
}

void PopupFrame::fadeSurround(bool fadeIn) {
    ZRMAnimUtils::fadeChildren(childByTag(frameTag(OverlayTag)), FadeSeconds, fadeIn);
    if (TVLButtonView* close = closeButton()) ZRMAnimUtils::fadeChildren(close->getSprite(), FadeSeconds, fadeIn);
}
