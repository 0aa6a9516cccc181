#pragma once

#include "tavlo/ScrollAxis.h"
#include "tavlo/TVLView.h"

#include <array>

namespace Tavlo {

class TVLScrollView;

class TVLScrollViewDelegate {
public:
    /// The content has moved: under the finger, coasting or gliding.
    virtual void tvlScrollViewDidScroll(TVLScrollView* /*view*/) {}
    /// The content's own motion has come to rest.
    virtual void tvlScrollViewDidMotion(TVLScrollView* /*view*/) {}
    virtual void tvlScrollViewTouchBegan(TVLScrollView* /*view*/, Touch* /*touch*/) {}

protected:
    ~TVLScrollViewDelegate() = default;
};

/// A window onto a larger content view, which the player drags and flings. The view's own size is the window; the
/// offset is the content's position in it, so (0, 0) shows the content's lower left corner and lists start below 0.
///
/// The cells in the content are offered a touch only while it rests, and lose the touch once it moves. A drag against a
/// hard edge is left to the cells, which lets a list lie inside a pager.
class TVLScrollView : public TVLView {
public:
    static TVLScrollView* create() { return make<TVLScrollView>(); }
    TVLScrollView();

    /// The content.
    const Ref<TVLView> m_pView = TVLView::create();
    /// Whether the edges are elastic or hard.
    bool m_bBounceHorizontal = true;
    bool m_bBounceVertical = true;
    /// Coasting ends on a whole multiple of the window's size.
    bool m_bPaging = false;
    TVLScrollViewDelegate* m_pDelegate = nullptr;

    void addView(Node* node) { m_pView->addChild(node); }
    void addView(Node* node, int z) { m_pView->addChild(node, z); }
    void addView(Node* node, int z, int tag) { m_pView->addChild(node, z, tag); }
    Node* getViewByTag(int tag) const { return m_pView->childByTag(tag); }

    /// Does not tell the listener.
    virtual void setViewOffset(Vec2 offset) { m_pView->setPosition(offset); }
    Vec2 getViewOffset() const { return m_pView->position(); }
    void setViewSize(Size size) { m_pView->setSize(size); }
    Size getViewSize() const { return m_pView->size(); }
    /// The offset that shows the content's upper left corner.
    Vec2 topOffset() const { return {0, height() - m_pView->height()}; }

    /// In points per frame.
    void setSpeed(Vec2 speed);
    Vec2 getSpeed() const { return {m_x.speed(), m_y.speed()}; }

    /// Eases the content to the offset; a touch stops it.
    void scrollTo(Vec2 offset);
    /// Glides to the offset at an even pace, past any edge and whatever the finger does, and then runs `done`.
    void scrollTo(Vec2 offset, float seconds, Action done = {});
    /// Stops a glide where it is, without running its `done`.
    void stopScrollSchedule();

    bool viewTouchBegan(Touch* touch) override;
    void viewTouchMoved(Touch* touch) override;
    void viewTouchEnded(Touch* touch) override;
    void viewTouchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;
    void cleanUp() override;

private:
    ScrollAxis::Track trackX() const { return {width(), m_pView->width(), m_bBounceHorizontal, m_bPaging}; }
    ScrollAxis::Track trackY() const { return {height(), m_pView->height(), m_bBounceVertical, m_bPaging}; }
    bool hasDragMoved() const { return !isSamePoint(m_fingerTrail[0], m_fingerTrail[1]); }

    void drag(Touch* touch);
    void letGo(const Touch* touch);
    void fling(Vec2 speed);
    void stopMotion();
    void moveContent(Vec2 offset);
    void update(float seconds);
    void scrollToUpdate();

    ScrollAxis m_x;
    ScrollAxis m_y;
    /// The finger's last places, newest first.
    std::array<Vec2, 3> m_fingerTrail;
    bool m_dragging = false;

    Vec2 m_glideStep;
    Vec2 m_glideTarget;
    Action m_glideDone;
};

} // namespace Tavlo
