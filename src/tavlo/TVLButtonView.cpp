/*
 * Fits the shared button to views: the background ignores its anchor, the touch area follows the
 * button's own, and a cancelled press is reported as an event.
 */
#include "tavlo/TVLButtonView.h"

namespace Tavlo {

void TVLButtonView::setBackgroundWithNode(Node* node, Size size) {
    if (node) node->setIgnoresAnchorForPosition(true);
    TVLButtonBase::setBackgroundWithNode(node, size);
}

Rect TVLButtonView::rect() const {
    return Rect::at({-width() * anchor().x, -height() * anchor().y}, size());
}

void TVLButtonView::viewTouchCancelled(Touch* touch) {
    if (releasePress()) sendEvent(TVLButtonViewEventTouchCancel, touch);
}

} // namespace Tavlo
