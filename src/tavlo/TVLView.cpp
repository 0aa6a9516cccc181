/*
 * Filters a finger's touch through a tree of views and clips drawing to nested boxes. A touch
 * enters by the `touch...` callbacks, which compare it with `m_touch`, and goes on to the
 * overridable `viewTouch...` steps, which by default call the same callbacks on the children. A
 * view therefore keeps its own record of the touch, from `touchBegan` until the touch finishes or
 * the view exits. `visit` narrows the clip for the subtree and afterwards restores the former one.
 */
#include "tavlo/TVLView.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <limits>

namespace Tavlo {
namespace {

constexpr int RootPriority = 0;
/// How far a finger must travel before it counts as moving, in window points.
constexpr float MoveThreshold = 9.5f;

Rect g_aScissorBox;

void setScissor(const Rect& box) {
    setScissorInPoint(box.x, box.y, box.width, box.height);
}

/// A copy, because a listener may add or remove views while the touch is on its way.
Array<Node> topMostFirst(const Array<Node>& children) {
    return {children.rbegin(), children.rend()};
}

} // namespace

void setScissorInPoint(float x, float y, float width, float height) {
    if (Renderer* renderer = Renderer::current()) renderer->setClip(Rect{x, y, width, height});
    // Only the remembered box is cut to whole points, 10.7 to 10; the renderer gets the exact one.
    g_aScissorBox = {std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height)};
}

void getScissorInPoints(float& x, float& y, float& width, float& height) {
    x = g_aScissorBox.x;
    y = g_aScissorBox.y;
    width = g_aScissorBox.width;
    height = g_aScissorBox.height;
}

bool isSamePoint(Vec2 a, Vec2 b) {
    constexpr float epsilon = std::numeric_limits<float>::epsilon();
    return std::abs(a.x - b.x) < epsilon && std::abs(a.y - b.y) < epsilon;
}

TVLView::TVLView() {
    setIgnoresAnchorForPosition(true);
}

bool TVLView::isRoot() const {
    for (const Node* above = parent(); above; above = above->parent()) {
        if (dynamic_cast<const TVLView*>(above)) return false;
    }
    return true;
}

void TVLView::onEnter() {
    Node::onEnter();
    if (isOnStage() && isRoot()) Director::shared().touches().add(this, RootPriority, true);
}

void TVLView::onExit() {
    Director::shared().touches().remove(this);
    m_touch.reset(); // its end will never arrive, and a view that waited for it would ignore every later touch
    Node::onExit();
}

bool TVLView::touchBegan(Touch* touch) {
    if (!m_bTouchEnabled) return false;
    // A second finger is claimed but not recorded, so its moves and its end fail the comparison
    // with `m_touch`.
    if (m_touch) return true;

    const bool swallows = isRoot();
    if ((m_bClip || m_bTouchInsideOnly) && !bounds().contains(worldToLocal(touch->location()))) return swallows;

    // Recorded even if no child wants the touch. The end still arrives to clear it, since
    // `tellChildren` leaves out no touch delegate.
    m_touch = touch;
    m_touchStart = touch->location();
    m_touchHasMoved = false;
    return viewTouchBegan(touch) || swallows;
}

void TVLView::touchMoved(Touch* touch) {
    if (touch != m_touch) return;
    // The first move must cover 9.5 points: (6, 7) has a squared length of 85, below 90.25, and is
    // dropped, while (6, 8) with 100 passes. After that any real change of place counts.
    const bool isJitter = m_touchHasMoved
                              ? isSamePoint(touch->location(), touch->previousLocation())
                              : (touch->location() - m_touchStart).lengthSquared() < MoveThreshold * MoveThreshold;
    if (isJitter) return;
    viewTouchMoved(touch);
    m_touchHasMoved = true;
}

void TVLView::touchEnded(Touch* touch) {
    finishTouch(touch, &TVLView::viewTouchEnded);
}

void TVLView::touchCancelled(Touch* touch) {
    finishTouch(touch, &TVLView::viewTouchCancelled);
}

void TVLView::finishTouch(Touch* touch, void (TVLView::*step)(Touch*)) {
    if (touch != m_touch) return;
    (this->*step)(touch);
    m_touch.reset();
}

bool TVLView::viewTouchBegan(Touch* touch) {
    for (Node* child : topMostFirst(children())) {
        auto* delegate = dynamic_cast<TouchDelegate*>(child);
        // The parent is checked because a child asked earlier may have taken this one out of the
        // view.
        if (delegate && child->parent() == this && delegate->touchBegan(touch)) return true;
    }
    return false;
}

void TVLView::viewTouchMoved(Touch* touch) {
    tellChildren(touch, &TouchDelegate::touchMoved);
}

void TVLView::viewTouchEnded(Touch* touch) {
    tellChildren(touch, &TouchDelegate::touchEnded);
}

void TVLView::viewTouchCancelled(Touch* touch) {
    tellChildren(touch, &TouchDelegate::touchCancelled);
}

void TVLView::tellChildren(Touch* touch, void (TouchDelegate::*callback)(Touch*)) {
    for (Node* child : topMostFirst(children())) {
        if (auto* delegate = dynamic_cast<TouchDelegate*>(child)) (delegate->*callback)(touch);
    }
}

void TVLView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_bClip) return Node::visit(renderer, parentToWorld);

    const std::optional<Rect> outer = renderer.clip();
    Rect box = parentToWorld.bounds(Rect::at(position(), size()));
    // A nested view can only narrow the clip: 80 to 130 inside 0 to 100 leaves 80 to 100.
    if (outer) box = box.intersection(*outer);
    if (box.empty()) return;

    setScissor(box);
    Node::visit(renderer, parentToWorld);
    // Going through `setScissor` restores the remembered box along with the renderer's clip.
    if (outer) {
        setScissor(*outer);
    } else {
        renderer.setClip(std::nullopt);
    }
}

} // namespace Tavlo
