/*
 * Checks the building blocks that screens share: placing nodes, popups and lists that reuse their
 * cells. Popups are tested with a small prompt that writes taps and the end of its opening into
 * the fixture's log, which makes order, sounds and dropped taps visible. Lists are tested by
 * counting how many cells are made and filled while the view jumps or swipes. Taps on a popup are
 * reported on the step after the release, so a test has to step before it reads the log.
 */
#include "app/ui/PopupFrame.h"
#include "app/ui/RecyclingList.h"
#include "engine/scene/Director.h"
#include "tests/app/ShellTest.h"

namespace {

class Prompt : public PopupFrame {
public:
    // Quiet is 103. Both numbers appear as text in the expected logs, next to the close button's
    // 4.
    enum Tag { Loud = 102, Quiet };
    using PopupFrame::closeButton;
    using PopupFrame::panel;

    bool init(PopupStyle style, std::vector<std::string>* log) {
        m_log = log;
        // On the 200 x 100 panel, Loud covers x from 0 to 40 and Quiet, placed by its right
        // corner, from 160 to 200.
        initWithPanel(emptyView({200, 100}), style);
        addToPanel(touchArea({40, 40}), Loud, {});
        addToPanel(touchArea({40, 40}), Quiet, {200, 0}, Anchor::BottomRight);
        return true;
    }

private:
    void onTap(int tag) override { m_log->push_back(std::to_string(tag)); }
    // Tags other than Quiet click before their report, and that includes the close button.
    TapSound tapSound(int tag) const override { return tag == Quiet ? TapSound::None : TapSound::Before; }
    void didEndShowAnim() override { m_log->push_back("shown"); }

    // Borrowed from the fixture, whose log must outlive the prompt; null until init has run.
    std::vector<std::string>* m_log = nullptr;
};

using ScreenKit = ShellTest;

TEST_F(ScreenKit, PlacesSpritesAndViewsAlikeByAnyOfTheirPoints) {
    for (Node* node : std::initializer_list<Node*>{Sprite::create(), TVLView::create()}) {
        node->setSize({40, 20});
        // Scaled by half, 40 x 20 becomes 20 x 10, so a top right corner at 100, 100 puts the
        // origin at 80, 90.
        place(scaled(node, 0.5f), {100, 100}, Anchor::TopRight);
        EXPECT_EQ(node->frame(), (Rect{80, 90, 20, 10}));
    }
}

TEST_F(ScreenKit, AMissingPictureIsReportedButBreaksNoLayout) {
    EXPECT_EQ(fileSprite("nowhere.png")->size(), Size{});
    AtlasLabel* label = addTo(scene(), digitLabel({"nothing.png", {9, 11}, '+'}, 5), 1);
    label->setText("6");
    // One problem for each missing picture; setting a text on the label must not add a third.
    EXPECT_EQ(takeProblems().size(), 2u);
}

TEST_F(ScreenKit, ATapIsDroppedWhenItsButtonHasBeenCoveredOrSwitchedOffSinceThePress) {
    // Each change happens between press and release: a popup opens above the button, a bare touch
    // area covers it, or the prompt itself starts to hide.
    const std::function<void(Prompt*)> changes[] = {
        [this](Prompt* prompt) { make<Prompt>(PopupStyle{}, &log)->open(prompt, 9); },
        [this](Prompt*) { addTo(scene(), touchSink(), 9); },
        [](Prompt* prompt) { prompt->hideWithAnim(); },
    };
    for (const auto& change : changes) {
        scene()->removeAllChildren();
        auto* prompt = addTo(scene(), make<Prompt>(PopupStyle{}, &log), 1);
        prompt->panel()->setX(windowSize().width - 10); // most of the button is beyond the window
        // In a window 320 wide the press lands at x = 315. A new popup's panel comes to rest
        // between 60 and 260, so it is the popup's shield that has to cover this point.
        const Vec2 button = prompt->panel()->position() + Vec2{5, 5};
        Director::shared().touches().began(0, button);
        change(prompt);
        Director::shared().touches().ended(0, button);
        // Without this step the log would be empty in any case, since a tap is reported one step
        // after its release.
        step();
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(ScreenKit, APopupSlidesInShieldsItsHostAndReportsTapsOnTheNextStep) {
    auto* host = addTo(scene(), make<Prompt>(PopupStyle{}, &log), 1);
    auto* popup = make<Prompt>(PopupStyle{.delay = 0.1f}, &log);
    popup->open(host, 9);
    wait(0.1f);
    // After the delay alone the panel is still at the window's upper edge, out of sight.
    EXPECT_EQ(popup->panel()->position().y, 480);
    wait(0.2f);
    // At rest the panel is centred: (320 - 200) / 2 = 60 and (480 - 100) / 2 = 190.
    EXPECT_EQ(popup->panel()->frame(), (Rect{60, 190, 200, 100}));
    EXPECT_EQ(popup->closeButton()->position().y, 150);
    EXPECT_EQ(takeLog(), Log{"shown"});

    // The touch is sent by hand to look at the log before the next step. It falls 10, 10 inside
    // the panel and so hits Loud; x = 250 below is 190 inside and hits Quiet.
    director().touches().began(0, {70, 200});
    director().touches().ended(0, {70, 200});
    EXPECT_EQ(log, Log{});
    step();
    tap({250, 200});
    tap(popup->closeButton());
    EXPECT_EQ(takeLog(), (Log{Click, "102", "103", Click, "4"}));

    popup->hideWithAnim();
    tap({70, 200});
    tap(popup->closeButton());
    EXPECT_EQ(takeLog(), Log{});
    wait(0.3f);
    EXPECT_FALSE(host->childByTag(9));
}

class Recycling : public ShellTest {
protected:
    using List = RecyclingList<TVLView>;

    /// Each cell is tagged with the item that it shows.
    List* addList(const ListLayout& layout, int count) {
        // Copies the cell size, because the layout is a temporary of the caller and the list goes
        // on making cells after it is gone.
        const auto makeCell = [this, size = layout.cell] {
            ++made;
            return emptyView(size);
        };
        const auto fillCell = [this](TVLView* cell, int index) {
            ++filled;
            cell->setTag(index);
        };
        return addTo(scene(), List::create(layout, count, makeCell, fillCell), 1);
    }

    int made = 0;
    int filled = 0;
};

TEST_F(Recycling, AGridShowsEveryItemInItsPlaceHoweverFarItJumps) {
    constexpr int count = 203;
    // 203 items in 5 columns make 41 rows with a pitch of 50 + 10. The last row has no gap after
    // it but gets the end margin: 2460 - 10 + 20 = 2470.
    List* list = addList({.window = {320, 260}, .cell = {52, 50}, .columns = 5, .gap = 10, .endMargin = 20}, count);
    EXPECT_EQ(list->getViewSize().height, 41 * 60 - 10 + 20);

    // The content is 2210 higher than the window, so 2210 is the exact end, while -80 and 2300 lie
    // beyond the ends. 59 and 61 fall on either side of one row pitch.
    for (const float scrolled : {0.f, 59.f, 61.f, 2210.f, 700.f, -80.f, 2300.f, 1234.f}) {
        list->setViewOffset(list->topOffset() + Vec2{0, scrolled});
        for (int index = 0; index < count; ++index) {
            // Computes the place independently of the list. Item 7 is in column 2 of row 1, so x =
            // 10 + 2 * 62 = 134 and y = 150 + scrolled.
            const Rect place{10.f + index % 5 * 62, 210 + scrolled - index / 5 * 60, 52, 50};
            if (place.intersection(list->bounds()).empty()) continue;
            const Node* cell = list->getViewByTag(index);
            ASSERT_TRUE(cell) << index << " at " << scrolled;
            EXPECT_EQ(cell->worldFrame(), place);
            EXPECT_EQ(list->indexOf(cell), index);
        }
        EXPECT_EQ(list->m_pView->children().size(), list->cells().size());
    }
    // A window 260 high touches at most six rows of pitch 60, so 6 * 5 cells are enough for all
    // the jumps.
    EXPECT_EQ(made, 30);
}

TEST_F(Recycling, APagerHoldsTheCurrentPageAndItsNeighbours) {
    List* pager = addList(ListLayout::pager({320, 480}), 9);
    pager->setViewOffset(pager->offsetOfPage(4));
    filled = 0;
    pager->setSpeed({-10, 0});
    wait(2);

    EXPECT_EQ(pager->currentPage(), 5);
    EXPECT_EQ(pager->cellAt(5)->worldFrame(), pager->bounds());
    EXPECT_TRUE(pager->cellAt(4) && pager->cellAt(6));
    EXPECT_EQ(made, 3);
    // Moving from page 4 to 5 needs only page 6 anew. It takes over the cell of page 3, so no
    // fourth cell is made.
    EXPECT_EQ(filled, 1);
}

TEST_F(Recycling, ArrowsPointOnlyToWhereThereIsMore) {
    // The content is 500 high in a window of 200, so the offset runs from -300 at the top to 0 at
    // the bottom.
    List* list = addList({.window = {320, 200}, .cell = {300, 50}}, 10);
    Node* up = Node::create();
    Node* down = Node::create();
    list->setArrows(up, down);
    const auto arrows = [&] { return std::pair{up->isVisible(), down->isVisible()}; };

    EXPECT_EQ(arrows(), std::pair(false, true));
    list->setViewOffset({0, -100});
    EXPECT_EQ(arrows(), std::pair(true, true));
    // An offset this close to 0 counts as the end, so a rounding error doesn't leave the down
    // arrow showing.
    list->setViewOffset({0, -0.01f});
    EXPECT_EQ(arrows(), std::pair(true, false));
    list->reload(0);
    EXPECT_EQ(arrows(), std::pair(false, false));
    EXPECT_TRUE(list->m_pView->children().empty());
}

} // namespace
