/*
 * Touches two kinds of button and compares the events they report. Those of TVLButtonView are
 * collected by the touch fixture and emptied by takeEvents, while the stand-alone TVLButton
 * reports to this fixture, which stores the tag with the event. Buttons made from a file use a
 * picture that the constructor writes into the temporary directory.
 */
#include "tavlo/TVLButton.h"

#include "tests/tavlo/TouchTest.h"

namespace {

constexpr Vec2 Inside{10, 10};
constexpr Vec2 Outside{100, 100};

class Buttons : public TouchTest, public TVLButtonDelegate {
protected:
    /// 40 points square, and clear in its upper left quarter.
    Buttons() {
        // Two pixels make a point. Row 0 is the top, so the 40 cleared pixels each way are the
        // points with x below 20 and y above 20.
        Image image({80, 80}, {255, 255, 255, 255});
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) image.at(x, y) = {};
        }
        image.savePng(picture);
    }

    template <class Button>
    static Button* staged(Button* button) {
        scene()->addChild(button);
        return button;
    }

    void buttonEvent(TVLButton* button, TVLButtonViewEvent event, Touch*) override {
        standAloneEvents.emplace_back(button->tag(), event);
    }

    const std::string picture = writable().path() + "button.png";
    std::vector<std::pair<int, int>> standAloneEvents;
};

// A stroke presses at its first point and lifts at its last. The slip of 7 points from 38 to 45
// gives no drag, and its end 5 points off the button still counts as inside. The corner at 40,40
// belongs to the button. A touch that starts outside stays without events even when it moves in.
TEST_F(Buttons, ReportTheLifeOfATouch) {
    const struct {
        const char* story;
        std::vector<Vec2> path;
        Events events;
    } cases[] = {
        {"out and back in",
         {Inside, Outside, {110, 110}, Inside},
         {Down, DragOutside, DragOutside, DragInside, UpInside}},
        {"away", {Inside, Outside}, {Down, DragOutside, UpOutside}},
        {"a slip over the edge", {{38, 10}, {45, 10}}, {Down, UpInside}},
        {"on the corner", {{40, 40}}, {Down, UpInside}},
        {"in from outside", {Outside, Inside}, {}},
    };
    addButton(scene(), {0, 0, 40, 40});
    for (const auto& each : cases) {
        stroke(each.path);
        EXPECT_EQ(takeEvents(), each.events) << each.story;
    }
}

TEST_F(Buttons, AreGreyOnlyUnderTheFinger) {
    TVLButtonView* button = staged(TVLButtonView::buttonWithFile(picture, this));
    const auto isGrey = [button] { return button->getSprite()->color() == Color{166, 166, 166}; };

    down(Inside);
    EXPECT_TRUE(isGrey());
    move(Outside);
    EXPECT_FALSE(isGrey());
    move(Inside);
    EXPECT_TRUE(isGrey());
    // No lift follows a cancel, so the cancel itself has to take the grey away.
    cancel();
    EXPECT_FALSE(isGrey());
    EXPECT_EQ(takeEvents().back(), Cancel);

    button->setTouchDownEffectEnable(false);
    down(Inside);
    EXPECT_FALSE(isGrey());
}

TEST_F(Buttons, FinishAPressWhenDisabledButStartNoOther) {
    TVLButtonView* button = addButton(scene(), {0, 0, 40, 40});
    down(Inside);
    // Disabling in mid press lets the lift through, so the button is not left pressed; the tap
    // after it brings nothing.
    button->setTouchEnable(false);
    up(Inside);
    tap(Inside);
    EXPECT_EQ(takeEvents(), (Events{Down, UpInside}));
}

TEST_F(Buttons, WithAlphaIgnoreClearPixelsRightUpToTheirEdges) {
    staged(TVLButtonView::alphaButtonWithFile(picture, this));
    // The points lie one step to either side of the borders: 19,21 is just within the clear
    // quarter, 21,21 and 19,19 are just out of it. 40,0 is still on the picture and 41,0 is not.
    const std::pair<Vec2, bool> cases[] = {
        {{19, 21}, false}, {{0, 40}, false}, {{21, 21}, true}, {{19, 19}, true}, {{40, 0}, true}, {{41, 0}, false},
    };
    for (const auto& [point, hits] : cases) {
        tap(point);
        EXPECT_EQ(!takeEvents().empty(), hits) << point.x << "," << point.y;
    }
}

TEST_F(Buttons, AreEmptyWhenTheirPictureIsMissing) {
    TVLButtonView* button = staged(TVLButtonView::alphaButtonWithFile("nowhere.png", this));
    // Without a picture, colour and opacity must still be accepted, and the size is zero, so no
    // tap can hit.
    button->setColor(Color::Black);
    button->setOpacity(0);
    tap(Inside);
    EXPECT_EQ(button->size(), Size{});
    EXPECT_EQ(takeEvents(), Events{});
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(Buttons, ThatStandAloneAreCentredAndAskedByPriority) {
    for (const int priority : {2, 5}) {
        TVLButton* button = TVLButton::buttonWithFile(picture, this, priority);
        // The centres are at 108 and 120, so the buttons span 88 to 128 and 100 to 140, and both
        // span 80 to 120 in height.
        button->setPosition({100.f + priority * 4, 100});
        scene()->addChild(button, 0, priority);
    }
    // 110,85 lies on both, and priority 2 gets it although the other was added later. 135,115 is
    // on the second alone, and 141,100 is one point past its edge.
    stroke({{110, 85}, {111, 85}});
    tap({135, 115});
    tap({141, 100});
    const std::vector<std::pair<int, int>> expected{
        {2, Down}, {2, DragInside}, {2, UpInside}, {5, Down}, {5, UpInside}};
    EXPECT_EQ(standAloneEvents, expected);
}

TEST_F(Buttons, ThatStandAloneAreReleasedSilentlyByACancel) {
    TVLButton* button = staged(TVLButton::buttonWithFile(picture, this));
    down(Inside);
    cancel();
    EXPECT_EQ(button->getSprite()->color(), Color::White);
    // The one event is the Down: the cancel restores the colour but is not reported.
    EXPECT_EQ(standAloneEvents.size(), 1u);
}

} // namespace
