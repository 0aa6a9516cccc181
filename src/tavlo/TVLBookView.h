#pragma once

#include "tavlo/TVLView.h"

namespace Tavlo {

class TVLBookView;

class TVLBookViewDataSource {
public:
    /// Null before the first page and after the last.
    virtual TVLView* pageViewAtIndex(TVLBookView* book, int index) = 0;

protected:
    ~TVLBookViewDataSource() = default;
};

class TVLBookViewDelegate {
public:
    virtual void willRemovePageView(TVLBookView* /*book*/, TVLView* /*page*/) {}
    virtual void didRemovePageView(TVLBookView* /*book*/, TVLView* /*page*/) {}

protected:
    ~TVLBookViewDelegate() = default;
};

/// An open book: two pages side by side, which the player turns by dragging one across the spine. The leaf in turn is
/// narrowed and slanted. Pages are fetched from the data source as they are needed and dropped when they are covered.
class TVLBookView : public TVLView {
public:
    static TVLBookView* create() { return make<TVLBookView>(); }

    TVLBookViewDataSource* m_pDataSource = nullptr;
    TVLBookViewDelegate* m_pDelegate = nullptr;

    /// The area of both pages; the spine runs down its middle.
    void setViewSize(Size size) { m_viewSize = size; }
    Size getViewSize() const { return m_viewSize; }
    /// The index of the left page.
    int getPageIndex() const { return m_pageIndex; }

    /// Takes a page out of the book and tells the listener.
    void removeView(TVLView* page);

    bool viewTouchBegan(Touch* touch) override;
    void viewTouchMoved(Touch* touch) override;
    void viewTouchEnded(Touch* touch) override;
    void viewTouchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;

private:
    enum class Side { Left, Right };
    enum class State { Idle, Grabbed, Turning, Finishing };

    /// The two halves of something, either of which may be missing.
    struct Spread {
        Ref<TVLView> left;
        Ref<TVLView> right;

        Ref<TVLView>& operator[](Side side) { return side == Side::Left ? left : right; }
    };

    static Side opposite(Side side) { return side == Side::Left ? Side::Right : Side::Left; }
    float spine() const { return m_viewSize.width / 2; }
    Side sideOf(Vec2 point) const { return point.x < spine() ? Side::Left : Side::Right; }
    int indexAfterTurn() const { return m_pageIndex + (m_startSide == Side::Left ? -2 : 2); }

    Spread fetchSpread(int index);
    void startTurn();
    void followFinger(Vec2 finger);
    void showLeaf(Side side, float openness);
    void letGo();
    void update(float seconds);
    void completeTurn();

    Size m_viewSize;
    int m_pageIndex = 0;
    /// The pages that lie flat.
    Spread m_pages;
    /// The two faces of the leaf in turn, by the half on which each shows.
    Spread m_leaf;

    State m_state = State::Idle;
    Vec2 m_grabPoint;
    Side m_startSide = Side::Left;
    Side m_leafSide = Side::Left;
    /// The leaf's width: 0 when it stands upright, 1 when it lies flat.
    float m_openness = 1;
    /// False at either end of the book, where the leaf only bends and springs back.
    bool m_canTurn = false;
};

} // namespace Tavlo
