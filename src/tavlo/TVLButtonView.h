#pragma once

#include "tavlo/TVLButtonBase.h"
#include "tavlo/TVLView.h"

namespace Tavlo {

class TVLButtonView;

class TVLButtonViewDelegate {
public:
    /// Called inside the touch's delivery. The drag events come with every move, not only when the side changes.
    virtual void buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) = 0;

protected:
    ~TVLButtonViewDelegate() = default;
};

extern template class TVLButtonBase<TVLButtonView, TVLView, TVLButtonViewDelegate>;

/// The button of every screen: a view with a background, placed by its lower left corner. It is a leaf of the touch
/// routing, so views inside it get no touches. `TVLButtonBase` has its factories and settings.
class TVLButtonView : public TVLButtonBase<TVLButtonView, TVLView, TVLButtonViewDelegate> {
public:
    void setBackgroundWithNode(Node* node, Size size) override;
    Rect rect() const override;

    /// The order for a cursor moved by keys; touches take no notice of it.
    void setCursorPriority(int priority) { m_cursorPriority = priority; }
    int getCursorPriority() const { return m_cursorPriority; }

    bool viewTouchBegan(Touch* touch) override { return beginPress(touch); }
    void viewTouchMoved(Touch* touch) override { movePress(touch); }
    void viewTouchEnded(Touch* touch) override { endPress(touch); }
    void viewTouchCancelled(Touch* touch) override;

private:
    int m_cursorPriority = DefaultPriority;
};

} // namespace Tavlo
