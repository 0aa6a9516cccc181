#include "tavlo/TVLScrollView.h"

#include "engine/scene/Director.h"

namespace Tavlo {
namespace {

/// A touch on content that moves faster than this only stops it.
constexpr float TapSpeedSquared = 0.1f;

/// Whether a drag's first move pushes against a hard edge rather than along the content.
bool isMeantForCells(Vec2 movement, Vec2 overflow) {
    const bool pushesSideways = std::abs(movement.y) < 5 && std::abs(overflow.x) > 5;
    const bool pushesUpOrDown = std::abs(movement.x) < 15 && std::abs(overflow.y) > 2;
    return pushesSideways || pushesUpOrDown;
}

/// One step of a glide on one axis. On arrival the step becomes 0.
float glide(float position, float& step, float target) {
    if (step == 0) return position;
    const float next = position + step;
    const bool hasArrived = step > 0 ? next >= target : next <= target;
    const bool isStuck = next == position; // the step is too fine for a float this large
    if (!hasArrived && !isStuck) return next;
    step = 0;
    return target;
}

} // namespace

TVLScrollView::TVLScrollView() {
    addChild(m_pView);
}

void TVLScrollView::onEnter() {
    TVLView::onEnter();
    schedule(&TVLScrollView::update);
}

void TVLScrollView::onExit() {
    unschedule(&TVLScrollView::update);
    m_dragging = false;
    TVLView::onExit();
}

void TVLScrollView::cleanUp() {
    stopScrollSchedule(); // the glide's callback may own the screen that owns this view
    TVLView::cleanUp();
}

void TVLScrollView::setSpeed(Vec2 speed) {
    m_x.setSpeed(speed.x);
    m_y.setSpeed(speed.y);
}

void TVLScrollView::fling(Vec2 speed) {
    m_x.fling(speed.x);
    m_y.fling(speed.y);
    m_dragging = false;
}

void TVLScrollView::stopMotion() {
    m_x.stop();
    m_y.stop();
}

void TVLScrollView::moveContent(Vec2 offset) {
    setViewOffset(offset);
    if (m_pDelegate) m_pDelegate->tvlScrollViewDidScroll(this);
}

bool TVLScrollView::viewTouchBegan(Touch* touch) {
    const bool wasResting = getSpeed().lengthSquared() < TapSpeedSquared;
    m_fingerTrail.fill(worldToLocal(touch->location()));
    stopMotion();
    m_dragging = true;

    if (wasResting) TVLView::viewTouchBegan(touch);
    if (m_pDelegate) m_pDelegate->tvlScrollViewTouchBegan(this, touch);
    return true;
}

void TVLScrollView::viewTouchMoved(Touch* touch) {
    if (m_dragging) drag(touch);
    TVLView::viewTouchMoved(touch);
}

void TVLScrollView::drag(Touch* touch) {
    const Vec2 finger = worldToLocal(touch->location());
    const Vec2 motion = finger - m_fingerTrail[0];
    const Vec2 from = getViewOffset();
    const auto x = ScrollAxis::drag(trackX(), from.x, motion.x);
    const auto y = ScrollAxis::drag(trackY(), from.y, motion.y);
    const Vec2 to{x.position, y.position};

    if (!hasDragMoved() && isMeantForCells(to - from, {x.overflow, y.overflow})) return fling(motion / 2);

    if (!isSamePoint(to, from)) {
        TVLView::viewTouchCancelled(touch);
        moveContent(to);
    }
    m_fingerTrail = {finger, m_fingerTrail[0], m_fingerTrail[1]};
}

void TVLScrollView::viewTouchEnded(Touch* touch) {
    letGo(touch);
    TVLView::viewTouchEnded(touch);
}

void TVLScrollView::viewTouchCancelled(Touch* touch) {
    letGo(touch);
    TVLView::viewTouchCancelled(touch);
}

void TVLScrollView::letGo(const Touch* touch) {
    if (!m_dragging) return;
    if (!hasDragMoved()) return fling({});

    // The speed is taken over two moves; lifting the finger where it already was is not one of them.
    const bool liftedInPlace = isSamePoint(touch->location(), touch->previousLocation());
    fling((worldToLocal(touch->location()) - m_fingerTrail[liftedInPlace ? 2 : 1]) / 2);
}

void TVLScrollView::update(float seconds) {
    const bool wasMoving = !isSamePoint(getSpeed(), {});
    const Vec2 from = getViewOffset();
    const Vec2 to{m_x.step(trackX(), from.x, seconds), m_y.step(trackY(), from.y, seconds)};

    if (!isSamePoint(to, from)) moveContent(to);
    if (wasMoving && isSamePoint(getSpeed(), {}) && m_pDelegate) m_pDelegate->tvlScrollViewDidMotion(this);
}

void TVLScrollView::scrollTo(Vec2 offset) {
    m_x.easeTo(getViewOffset().x, offset.x);
    m_y.easeTo(getViewOffset().y, offset.y);
}

void TVLScrollView::scrollTo(Vec2 offset, float seconds, Action done) {
    stopMotion();
    const float frames = seconds / Director::shared().frameInterval();
    // A glide shorter than a frame takes a step that is sure to pass the target, and so ends on it.
    m_glideStep = (offset - getViewOffset()) / (frames > 1 ? frames : 0.5f);
    m_glideTarget = offset;
    m_glideDone = std::move(done);
    schedule(&TVLScrollView::scrollToUpdate);
}

void TVLScrollView::stopScrollSchedule() {
    unschedule(&TVLScrollView::scrollToUpdate);
    m_glideDone = {};
}

void TVLScrollView::scrollToUpdate() {
    const Vec2 from = getViewOffset();
    const Vec2 to{glide(from.x, m_glideStep.x, m_glideTarget.x), glide(from.y, m_glideStep.y, m_glideTarget.y)};
    if (m_glideStep == Vec2{}) {
        if (m_glideDone) run(m_glideDone);
        stopScrollSchedule();
    }
    moveContent(to);
}

} // namespace Tavlo
