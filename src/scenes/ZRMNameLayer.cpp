/*
 * Fills a text entry dialog with its caption and starting name, and passes a confirmed entry to
 * the delegate.
 */
#include "scenes/ZRMNameLayer.h"

bool ZRMNameLayer::init(Vec2 point) {
    initWithHeading("zrm_r_name_startinfo.png", OK, point);
    addToPanel(localizedSprite("zrm_r_name_start_text"), Caption, panelCentre() + Vec2{20, 15});
    return true;
}

void ZRMNameLayer::setText(const std::string& text) {
    m_originalText = text;
    setEnteredText(text);
}

void ZRMNameLayer::onTap(int /*tag*/) {
    // Compared before trimming; an empty original skips this shortcut.
    if (!m_originalText.empty() && enteredText() == m_originalText) return hideWithAnim();
    if (trimEnteredText() && m_delegate) m_delegate->onNameDecision(this);
}
