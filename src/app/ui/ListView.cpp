/*
 * Keeps a scroll view's content size, offset and arrows in step for either axis. Setting the
 * length stores the view size first and then the offset, whose override refreshes the arrows, so
 * these are measured against the new size. Distances are turned into one number that grows away
 * from the start, whichever way the axis runs.
 */
#include "app/ui/ListView.h"

ListView::ListView(Size window, Direction direction) : m_direction(direction) {
    setSize(window);
    setViewSize(window);
    m_bClip = true;
    m_bPaging = m_bBounceHorizontal = isSideways();
    m_bBounceVertical = !isSideways();
}

void ListView::setContentLength(float length) {
    length = std::max(length, lengthOf(size()));
    setViewSize(isSideways() ? Size{length, height()} : Size{width(), length});
    setViewOffset(topOffset());
}

void ListView::setArrows(Node* back, Node* forward) {
    m_backArrow = back;
    m_forwardArrow = forward;
    refreshArrows();
}

float ListView::scrolled() const {
    return isSideways() ? -getViewOffset().x : getViewOffset().y - topOffset().y;
}

int ListView::currentPage() const {
    const float page = lengthOf(size());
    if (page <= 0) return 0;
    // Taking 1 off keeps a hair of extra length from counting as a page: with pages of 320,
    // lengths of 960 and 961 both give 2 as the last page.
    const float lastPage = std::max(0.f, std::ceil((lengthOf(getViewSize()) - 1) / page) - 1);
    return static_cast<int>(std::clamp(std::round(scrolled() / page), 0.f, lastPage));
}

void ListView::setViewOffset(Vec2 offset) {
    TVLScrollView::setViewOffset(offset);
    refreshArrows();
}

void ListView::refreshArrows() {
    constexpr float tolerance = 1; // every tap nudges the content by a hair
    const float remaining = lengthOf(getViewSize()) - lengthOf(size()) - scrolled();
    if (m_backArrow) m_backArrow->setVisible(scrolled() >= tolerance);
    if (m_forwardArrow) m_forwardArrow->setVisible(remaining >= tolerance);
}
