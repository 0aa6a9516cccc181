/*
 * Finds which view would take a touch by walking the running scene from the last child to the
 * first, since later children lie on top. The button counts as pressed only if it is the first
 * taker met.
 */
#include "app/ui/Reach.h"

#include "engine/scene/Director.h"
#include "tavlo/TVLScrollView.h"

namespace {

/// The button or the scroll view that would claim the touch.
const TVLView* claimantBelow(const Node* parent, const Touch* touch) {
    for (auto child = parent->children().rbegin(); child != parent->children().rend(); ++child) {
        const auto* view = dynamic_cast<const TVLView*>(child->get());
        // Skips the view with everything in it.
        if (!view || !view->m_bTouchEnabled) continue;
        const bool isBounded = view->m_bClip || view->m_bTouchInsideOnly;
        // Only bounded views are ruled out by their own area; children of others may lie outside
        // their parent and are still searched.
        if (isBounded && !view->bounds().contains(view->worldToLocal(touch->location()))) continue;

        if (const auto* button = dynamic_cast<const TVLButtonView*>(view)) {
            // A button that is switched off or missed lets the search go on to the siblings behind
            // it; its own children are not searched.
            if (button->isTouchEnable() && button->containsTouchLocation(touch)) return button;
        } else if (const TVLView* claimant = claimantBelow(view, touch)) {
            return claimant;
        } else if (dynamic_cast<const TVLScrollView*>(view)) {
            // Reached when nothing inside the scroll view claims the touch, which then goes no
            // further back.
            return view;
        }
    }
    return nullptr;
}

} // namespace

bool wouldPress(const TVLButtonView* button, Vec2 point) {
    Director& director = Director::shared();
    return director.touches().isEnabled() && claimantBelow(director.runningScene(), make<Touch>(0, point)) == button;
}
