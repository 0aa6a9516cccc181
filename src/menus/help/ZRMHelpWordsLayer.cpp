#include "menus/help/ZRMHelpWordsLayer.h"

namespace {

constexpr int PictureTag = 101;
/// The picture and the close button sit this much higher than a popup's, so that a tall picture leaves room for both.
constexpr Vec2 Lift{0, 20};

} // namespace

bool ZRMHelpWordsLayer::init() {
    initWithPanel(localized("zrm_r_other_words"), {.backTag = PictureTag});
    panel()->childByTag(PictureTag)->setPosition(panelCentre() + Lift);
    closeButton()->setPosition(closeButton()->position() + Lift);
    return true;
}

void ZRMHelpWordsLayer::onTap(int tag) {
    if (tag == CloseTag && m_delegate) m_delegate->onEventHelpWordsEvent(this, ZRMHelpWordsEvent::Closed);
}
