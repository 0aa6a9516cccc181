/*
 * Drags, flicks and glides a long list in a small window and compares its offset, the events of
 * the button that fills it and the number of delegate calls. Touches go to the button until the
 * list takes them over for scrolling, which the button sees as a Cancel. After the lift the list
 * coasts on, losing 7 percent of its speed per step, until it rests or springs back to an edge.
 */
#include "tavlo/TVLScrollView.h"

#include "tests/tavlo/TouchTest.h"

namespace {

/// A window of 320x400 onto a list 2000 high that is one large button, resting in the middle.
class ScrollView : public TouchTest, public TVLScrollViewDelegate {
protected:
    ScrollView() {
        // 400 - 2000 makes -1600 the lowest offset and 0 the highest, so -800 leaves equal room
        // both ways.
        view->setViewSize({320, 2000});
        view->setViewOffset({0, -800});
        view->m_bBounceHorizontal = false;
        view->m_pDelegate = this;
        addButton(view->m_pView, {0, 0, 320, 2000});
    }

    void tvlScrollViewDidScroll(TVLScrollView*) override { ++scrolls; }
    void tvlScrollViewDidMotion(TVLScrollView*) override { ++rests; }
    void tvlScrollViewTouchBegan(TVLScrollView*, Touch*) override { ++touches; }

    Vec2 offset() const { return view->getViewOffset(); }

    TVLScrollView* view = addView<TVLScrollView>(scene(), {0, 0, 320, 400});
    int scrolls = 0;
    int rests = 0;
    int touches = 0;
};

TEST_F(ScrollView, FollowsTheFingerTakesTheTouchFromItsCellsAndCoastsToRest) {
    stroke({{100, 100}, {100, 120}, {100, 140}});
    EXPECT_EQ(offset(), (Vec2{0, -760}));
    EXPECT_EQ(takeEvents(), (Events{Down, Cancel}));
    EXPECT_EQ(scrolls, 2);

    wait(3);
    // The last move of 20 is the speed at the lift. Shrinking to 0.93 of itself at each step it
    // adds up to 20 / 0.07, about 286, so the list rests near -474.
    EXPECT_NEAR(offset().y, -760 + 20 / (1 - 0.93), 0.5);
    EXPECT_EQ(rests, 1);

    const int scrollsAtRest = scrolls;
    wait(1);
    EXPECT_EQ(scrolls, scrollsAtRest);
}

TEST_F(ScrollView, ATapOnAMovingListOnlyStopsIt) {
    // At speed 1 the list counts as moving, so the touch stops it and the button gets nothing. At
    // 0.3, further down, it is slow enough for the tap to pass. The delegate hears of both
    // touches.
    view->setSpeed({0, 1});
    tap({100, 100});
    EXPECT_EQ(takeEvents(), Events{});
    wait(1);
    EXPECT_NEAR(offset().y, -800, 0.02);

    view->setSpeed({0, 0.3f});
    tap({100, 100});
    EXPECT_EQ(takeEvents(), (Events{Down, UpInside}));
    EXPECT_EQ(touches, 2);
}

TEST_F(ScrollView, ResistsBeyondAnElasticEdgeAndSpringsBackExactly) {
    // Beyond an edge the finger's way is divided by 3.2, so 128 points move the list by 40: to 40
    // at one end and to -1640 at the other. The return must hit the edge exactly, without a
    // rounding remainder.
    for (const auto& [edge, pull] : {std::pair{0.f, 128.f}, std::pair{-1600.f, -128.f}}) {
        view->setViewOffset({0, edge});
        stroke({{100, 200}, {100, 200 + pull}});
        EXPECT_FLOAT_EQ(offset().y, edge + pull / 3.2f);
        wait(3);
        EXPECT_EQ(offset().y, edge);
    }
}

TEST_F(ScrollView, StopsDeadAtAHardEdge) {
    view->m_bBounceVertical = false;
    // Two steps at about 500 would carry the list from -800 past 0, where the hard edge holds it.
    view->setSpeed({0, 500});
    step(2);
    EXPECT_EQ(offset().y, 0);
    EXPECT_EQ(rests, 1);
}

TEST_F(ScrollView, LeavesADragAgainstAHardEdgeToItsCells) {
    down({100, 100});
    // The list is as wide as its window and has no sideways bounce, so a drag 20 across and 2 up
    // is left to the button. The decision holds for the whole touch: even the next 98 points
    // upwards do not scroll.
    move({120, 102});
    move({120, 200});
    EXPECT_EQ(offset().y, -800);
    up({120, 200});
    EXPECT_EQ(takeEvents(), (Events{Down, DragInside, DragInside, UpInside}));

    // Any speed left over would make the next touch merely stop the list.
    view->setSpeed({});
    // With 12 across and 2 up the list does take the drag, but moves by the 2 alone.
    stroke({{100, 100}, {112, 102}});
    EXPECT_EQ(offset().y, -798);
    EXPECT_EQ(takeEvents(), (Events{Down, Cancel}));
}

TEST_F(ScrollView, PagingEndsOnTheNearestPageUnlessFlicked) {
    const struct {
        float from, speed, to;
    } cases[] = {{-500, -3, -640}, {-400, -3, -320},  {-400, -8, -640},
                 {-500, 8, -320},  {-630, -30, -640}, {-10, 30, 0}};
    view->setViewSize({960, 400});
    view->m_bPaging = true;
    for (const bool bounces : {true, false}) {
        view->m_bBounceHorizontal = bounces;
        for (const auto& each : cases) {
            view->setViewOffset({each.from, 0});
            view->setSpeed({each.speed, 0});
            wait(3);
            EXPECT_EQ(offset().x, each.to) << each.from << " at " << each.speed << (bounces ? ", elastic" : ", hard");
        }
    }
}

TEST_F(ScrollView, EasesToAnOffsetAndSettlesOnIt) {
    view->scrollTo({0, -200});
    wait(3);
    EXPECT_EQ(offset(), (Vec2{0, -200}));
}

TEST_F(ScrollView, GlidesEvenlyAndCallsBackAStepAfterArriving) {
    int calls = 0;
    view->scrollTo({0, -500}, 0.5f, act::call([&] { ++calls; }));
    // 15 steps are half of the half second, so an even glide has covered 150 of its 300 points.
    step(15);
    EXPECT_NEAR(offset().y, -650, 0.01);
    ASSERT_TRUE(stepUntil([&] { return offset().y == -500; }, 0.3f));
    // On arrival the callback is still due; it comes within the next steps, and once.
    EXPECT_EQ(calls, 0);
    step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScrollView, AGlideOfNoTimeJumpsAndAStoppedOneNeverCallsBack) {
    // The uneven 33.3 would show a target reached merely by approximation.
    for (const float seconds : {0.001f, 0.f, -1.f}) {
        const Vec2 target = offset() + Vec2{0, 33.3f};
        view->scrollTo(target, seconds);
        step();
        EXPECT_EQ(offset(), target);
    }
    // The callback fails the test if it runs, and the wait below is longer than the glide would
    // have taken.
    view->scrollTo({}, 0.5f, act::call([] { ADD_FAILURE(); }));
    step(5);
    view->stopScrollSchedule();
    const Vec2 stoppedAt = offset();
    wait(1);
    EXPECT_EQ(offset(), stoppedAt);
}

} // namespace
