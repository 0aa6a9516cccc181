/*
 * Turns the pages of a book by a state machine: a touch grabs a page, enough movement starts the
 * turn, the finger then sets the leaf's openness, and letting go leaves the rest to the frame
 * update. During a turn the flat pages and the two faces of the leaf are held apart, and
 * completing the turn merges them again. The side on which the leaf ends decides whether the page
 * index changes.
 */
#include "tavlo/TVLBookView.h"

#include <numbers>

namespace Tavlo {
namespace {

constexpr float TurnThreshold = 5;
constexpr float MaxSlantDegrees = 20;
constexpr float OpeningPerSecond = 5;
/// A leaf that cannot turn is bent to half its width by a pull this long.
constexpr float StiffestPull = 480;

} // namespace

void TVLBookView::onEnter() {
    TVLView::onEnter();
    removeView(m_pages.left);
    removeView(m_pages.right);
    m_pages = m_pDataSource ? fetchSpread(m_pageIndex) : Spread{};
    schedule(&TVLBookView::update);
}

void TVLBookView::onExit() {
    unschedule(&TVLBookView::update);
    // Lays an unfinished leaf back on the side it came from, so that completing the turn keeps the
    // page index. A leaf already let go completes on the side where it is.
    if (m_state == State::Turning) showLeaf(m_startSide, 1);
    if (m_state == State::Turning || m_state == State::Finishing) completeTurn();
    m_state = State::Idle;
    TVLView::onExit();
}

TVLBookView::Spread TVLBookView::fetchSpread(int index) {
    Spread spread{m_pDataSource->pageViewAtIndex(this, index), m_pDataSource->pageViewAtIndex(this, index + 1)};
    if (spread.left) spread.left->setPosition({spine() - spread.left->width(), 0});
    if (spread.right) spread.right->setPosition({spine(), 0});
    addChild(spread.left);
    addChild(spread.right);
    return spread;
}

void TVLBookView::removeView(TVLView* page) {
    if (!page) return;
    // Removing the child and clearing the slots may drop the last references, yet the delegate
    // still gets the page afterwards.
    const Ref<TVLView> alive = page;
    if (m_pDelegate) m_pDelegate->willRemovePageView(this, page);
    removeChild(page);
    if (m_pDelegate) m_pDelegate->didRemovePageView(this, page);
    for (Ref<TVLView>* slot : {&m_pages.left, &m_pages.right, &m_leaf.left, &m_leaf.right}) {
        if (*slot == page) slot->reset();
    }
}

bool TVLBookView::viewTouchBegan(Touch* touch) {
    if (m_state == State::Idle) {
        m_grabPoint = worldToLocal(touch->location());
        m_startSide = sideOf(m_grabPoint);
        if (m_pages[m_startSide]) m_state = State::Grabbed;
    }
    TVLView::viewTouchBegan(touch);
    return true;
}

void TVLBookView::viewTouchMoved(Touch* touch) {
    const Vec2 finger = worldToLocal(touch->location());
    if (m_state == State::Turning) {
        // A grab becomes a turn only beyond the threshold: a move of 3 by 4 points is exactly 5
        // long and does not start one.
        followFinger(finger);
    } else if (m_state == State::Grabbed && m_pDataSource && (finger - m_grabPoint).length() > TurnThreshold) {
        TVLView::viewTouchCancelled(touch);
        startTurn();
    }
    TVLView::viewTouchMoved(touch);
}

void TVLBookView::viewTouchEnded(Touch* touch) {
    letGo();
    TVLView::viewTouchEnded(touch);
}

void TVLBookView::viewTouchCancelled(Touch* touch) {
    // A leaf past the spine is stood upright on its starting side, so that it falls back there and
    // the index stays.
    if (m_state == State::Turning && m_leafSide != m_startSide) showLeaf(m_startSide, 0);
    letGo();
    TVLView::viewTouchCancelled(touch);
}

void TVLBookView::letGo() {
    if (m_state == State::Grabbed) m_state = State::Idle;
    if (m_state == State::Turning) m_state = State::Finishing;
}

void TVLBookView::startTurn() {
    // With pages 4 and 5 open and the right one grabbed, this fetches 6 and 7. Page 5 becomes the
    // leaf's front, 6 its back, and 7 lies flat where 5 was.
    Spread next = fetchSpread(indexAfterTurn());
    m_canTurn = next.left || next.right;
    m_leaf[m_startSide] = std::exchange(m_pages[m_startSide], next[m_startSide]);
    m_leaf[opposite(m_startSide)] = next[opposite(m_startSide)];
    if (TVLView* front = m_leaf[m_startSide]) front->setZ(front->z()); // above the page it uncovers
    showLeaf(m_startSide, 1);
    m_state = State::Turning;
}

void TVLBookView::followFinger(Vec2 finger) {
    if (!m_canTurn) {
        // The leaf gives less the further it is pulled: no pull gives an openness of 1, 240 points
        // give 0.625 and 480 give 0.5.
        const float slack = (std::abs(m_grabPoint.x - finger.x) - StiffestPull) / StiffestPull;
        return showLeaf(m_startSide, std::min(slack * slack / 2 + 0.5f, 1.f));
    }
    const float reach = std::abs(m_grabPoint.x - spine());
    const float distance = std::abs(finger.x - spine());
    // With the spine at 400 and a grab at 700, a finger at 550 half opens the leaf on the right,
    // and one at 250 does so on the left. A grab on the spine has no reach, and the comparison
    // then avoids the division.
    showLeaf(sideOf(finger), distance < reach ? distance / reach : 1);
}

void TVLBookView::showLeaf(Side side, float openness) {
    m_leafSide = side;
    m_openness = openness;
    if (TVLView* back = m_leaf[opposite(side)]) back->setVisible(false);

    TVLView* face = m_leaf[side];
    if (!face) return;
    const float slant = (1 - openness) * MaxSlantDegrees;
    face->setVisible(true);
    face->setScaleX(openness);
    face->setSkew({0, side == Side::Left ? -slant : slant});
    if (side == Side::Left) {
        // A page scales about its left edge, but this one hangs on the spine by its right.
        const float lift = std::sin(slant * std::numbers::pi_v<float> / 180) * face->width();
        face->setPosition({spine() - face->width() * openness, lift});
    }
}

void TVLBookView::update(float seconds) {
    if (m_state != State::Finishing) return;
    // An upright leaf needs a fifth of a second to lie flat. The cap makes the openness exactly 1,
    // which the test below relies on.
    showLeaf(m_leafSide, std::min(m_openness + OpeningPerSecond * seconds, 1.f));
    if (m_openness == 1) completeTurn();
}

void TVLBookView::completeTurn() {
    // The index must change before the state is cleared, and the covered page must go before the
    // leaf's visible face takes its slot. In a turn from 4 and 5 to 6 and 7, pages 4 and 5 are
    // removed; if the leaf falls back, 6 and 7 are.
    if (m_leafSide != m_startSide) m_pageIndex = indexAfterTurn();
    removeView(m_pages[m_leafSide]);
    removeView(m_leaf[opposite(m_leafSide)]);
    m_pages[m_leafSide] = std::exchange(m_leaf[m_leafSide], {});
    m_state = State::Idle;
}

} // namespace Tavlo
