/*
 * Turns the pages of a book 320 wide that shows two pages of 160 side by side, with the spine at
 * 160. The fixture is both data source and delegate: it makes the pages on request and notes the
 * tags of those removed. Tests stroke across the book, let the turn finish and compare which pages
 * lie where.
 */
#include "tavlo/TVLBookView.h"

#include "tests/tavlo/TouchTest.h"

#include <map>

namespace {

/// A book of four pages, each tagged with its index.
class BookView : public TouchTest, public TVLBookViewDataSource, public TVLBookViewDelegate {
protected:
    /// The x of each visible page.
    using Spread = std::map<int, float>;

    BookView() {
        book->setViewSize({320, 200});
        book->m_pDataSource = this;
        book->m_pDelegate = this;
        scene()->addChild(book);
    }

    TVLView* pageViewAtIndex(TVLBookView*, int index) override {
        if (index < 0 || index >= pageCount) return nullptr;
        TVLView* page = TVLView::create();
        page->setSize({160, 200});
        page->setTag(index);
        return page;
    }

    void didRemovePageView(TVLBookView*, TVLView* page) override { removed.push_back(page->tag()); }

    // A turning leaf is narrowed by its scale, so full width on each page shows that the turn has
    // ended. Comparing the whole map also catches a page left over from the other spread.
    Spread settled() {
        wait(0.25f);
        Spread spread;
        for (const Node* page : book->children()) {
            EXPECT_TRUE(page->isVisible() && page->scaleX() == 1) << page->tag();
            spread[page->tag()] = page->position().x;
        }
        return spread;
    }

    static void turnForward() { stroke({{300, 50}, {280, 50}, {100, 50}}); }

    const Spread FirstSpread{{0, 0}, {1, 160}};
    const Spread SecondSpread{{2, 0}, {3, 160}};
    int pageCount = 4;
    std::vector<int> removed;
    TVLBookView* book = TVLBookView::create();
};

TEST_F(BookView, TurnsWhenTheLeafCrossesTheSpine) {
    turnForward();
    EXPECT_EQ(settled(), SecondSpread);
    EXPECT_EQ(book->getPageIndex(), 2);
    EXPECT_EQ(removed, (std::vector{0, 1}));

    // Backwards: from the left page to 200, beyond the spine.
    stroke({{20, 50}, {40, 50}, {200, 50}});
    EXPECT_EQ(settled(), FirstSpread);
}

TEST_F(BookView, TheLeafNarrowsWithTheFingerAndFallsBackBeforeTheSpine) {
    stroke({{300, 50}, {280, 50}, {230, 50}});
    // At 230 the finger has 70 of the 140 points between its start at 300 and the spine at 160
    // left, so the leaf has half its width.
    EXPECT_FLOAT_EQ(book->childByTag(1)->scaleX(), 0.5f);
    // The last child is drawn on top, and the leaf must cover the pages that it passes over.
    EXPECT_EQ(book->children().back()->tag(), 1);
    EXPECT_EQ(settled(), FirstSpread);
    EXPECT_EQ(book->getPageIndex(), 0);
}

TEST_F(BookView, TheFirstPageOnlyBends) {
    // No page comes before page 0, so even a finger far beyond the spine leaves it at half its
    // width, and it falls back.
    stroke({{0, 50}, {20, 50}, {480, 50}});
    EXPECT_FLOAT_EQ(book->childByTag(0)->scaleX(), 0.5f);
    EXPECT_EQ(settled(), FirstSpread);
}

TEST_F(BookView, AHalfWithoutAPageStartsNoTurn) {
    // Three pages leave the right half of the second spread empty, which is where the second
    // stroke begins.
    pageCount = 3;
    turnForward();
    settled();
    turnForward();
    EXPECT_EQ(settled(), (Spread{{2, 0}}));
}

TEST_F(BookView, NeitherATapNorACancelledTurnLeavesItStuck) {
    tap({20, 50});
    down({300, 50});
    move({280, 50});
    move({100, 50});
    // The finger is already past the spine, yet a cancel takes the turn back where a lift would
    // have completed it.
    cancel();
    EXPECT_EQ(settled(), FirstSpread);

    turnForward();
    EXPECT_EQ(settled(), SecondSpread);
}

TEST_F(BookView, DoesNotTurnWithoutADataSource) {
    book->m_pDataSource = nullptr;
    turnForward();
    EXPECT_EQ(settled(), FirstSpread);
}

TEST_F(BookView, ReleasesItsPagesEvenInMidTurn) {
    turnForward();
    // Weak pointers do not keep the pages alive, so they turn false if nothing else holds on to
    // them. There is no wait after the stroke, so the leaf is still moving when the book is
    // removed.
    std::vector<Weak<Node>> pages;
    for (Node* page : book->children()) pages.emplace_back(page);
    book->removeFromParent();
    step();
    for (const Weak<Node>& page : pages) EXPECT_FALSE(page);
}

} // namespace
