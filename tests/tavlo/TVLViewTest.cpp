/*
 * Checks which button a touch reaches in a tree of nested views, and which pixels get through
 * clipping views and render textures. The routing tests build a few views under the scene, move a
 * finger over them and compare the recorded events, or the button that reported last; takeEvents
 * empties the record, so each comparison covers what happened since the one before. The drawing
 * tests paint oversized sprites in plain colours and sample single points, so the colour found at
 * a point tells which clip let it through.
 */
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tavlo/TVLRenderTexture.h"
#include "tests/support/Screen.h"
#include "tests/tavlo/TouchTest.h"

namespace {

constexpr Rect Window{0, 0, 320, 480};
constexpr Rect Square{100, 100, 100, 100};
// Square runs from 100 to 200 on both axes, so this is (150, 150).
constexpr Vec2 Middle = Square.centre();

using ViewRouting = TouchTest;

TEST_F(ViewRouting, TheTopMostChildTakesTheTouchEvenWhenHidden) {
    TVLView* root = addView(scene(), Window);
    TVLButtonView* top = addButton(root, Square);
    TVLButtonView* under = addButton(root, Square);
    // The button added first goes above its later twin, so z and not the order of adding decides
    // here.
    top->setZ(1);
    top->setVisible(false);

    tap(Middle);
    EXPECT_EQ(takeEvents(), (Events{Down, UpInside}));
    EXPECT_EQ(sender, top);

    top->m_bTouchEnabled = false;
    tap(Middle);
    EXPECT_EQ(sender, under);
}

TEST_F(ViewRouting, TheNewestRootSwallowsEveryTouchUntilItIsDisabled) {
    addButton(scene(), Square);
    // The tap at (150, 150) lies outside this 10 by 10 frame, and still the older button beneath
    // gets nothing: the newest root takes the touch wherever it falls.
    TVLView* cover = addView(scene(), {0, 0, 10, 10});
    cover->m_bClip = true;
    addButton(cover, Window);

    tap(Middle);
    EXPECT_EQ(takeEvents(), Events{});

    cover->m_bTouchEnabled = false;
    tap(Middle);
    EXPECT_EQ(takeEvents(), (Events{Down, UpInside}));
}

TEST_F(ViewRouting, AnInnerViewPassesOnWhatFallsOutsideIt) {
    TVLView* root = addView(scene(), Window);
    TVLButtonView* under = addButton(root, Window);
    TVLView* frame = addView(root, Square);
    // The frame ends at 200 while its button reaches far beyond it. A touch at exactly 200 still
    // counts as inside; at 201 it goes to the button below.
    frame->m_bTouchInsideOnly = true;
    TVLButtonView* inner = addButton(frame, Window);

    tap({200, 200});
    EXPECT_EQ(sender, inner);
    tap({201, 200});
    EXPECT_EQ(sender, under);
}

TEST_F(ViewRouting, MovesCountFromNineAndAHalfPointsOn) {
    addButton(scene(), Square);
    stroke({Middle, Middle + Vec2{9, 0}});
    EXPECT_EQ(takeEvents(), (Events{Down, UpInside}));

    // The distance is measured from where the finger came down, not from the previous point: the
    // repeated 9.5 counts again, the step back to 9 does not.
    stroke({Middle, Middle + Vec2{9.5f, 0}, Middle + Vec2{9.5f, 0}, Middle + Vec2{9, 0}});
    EXPECT_EQ(takeEvents(), (Events{Down, DragInside, DragInside, UpInside}));
}

TEST_F(ViewRouting, ASecondFingerIsIgnored) {
    TVLView* root = addView(scene(), Window);
    addButton(root, Square);
    addButton(root, {0, 0, 50, 50});

    down(Middle);
    // This lands on the second button, which would report if the finger were followed.
    down({10, 10}, 1);
    move({300, 300}, 1);
    up({300, 300}, 1);
    up(Middle);
    EXPECT_EQ(takeEvents(), (Events{Down, UpInside}));
}

TEST_F(ViewRouting, AViewThatLeftInMidTouchStartsAfreshWhenItReturns) {
    // The reference keeps the view alive while it is out of the tree.
    const Ref<TVLView> root = addView(scene(), Window);
    addButton(root, Square);
    down(Middle);
    root->removeFromParent();
    up(Middle);
    scene()->addChild(root);
    takeEvents();

    // A press remembered from before the removal would show up as an event here.
    tap({10, 10});
    EXPECT_EQ(takeEvents(), Events{});
    tap(Middle);
    EXPECT_EQ(takeEvents(), (Events{Down, UpInside}));
}

TEST_F(ViewRouting, AListenerMayEmptyTheTreeDuringATouch) {
    TVLView* root = addView(scene(), Window);
    for (int count = 0; count < 3; ++count) addButton(root, Square);
    step();
    onEvent = [root](int event) {
        // This takes the reporting button and its two siblings out of the tree while the touch is
        // still being delivered.
        if (event == UpInside) root->removeAllChildren();
    };
    tap(Middle);
    EXPECT_EQ(takeEvents(), (Events{Down, UpInside}));
}

class ViewDrawing : public TouchTest {
protected:
    static constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Black{0, 0, 0, 255};

    /// Far larger than the window, wherever its parent lies.
    static Sprite* addFlood(Node* parent, Pixel colour) {
        Sprite* flood = Sprite::createWithTexture(Texture::createFromImage(Image({8, 8}, colour)));
        flood->setScale(1000);
        parent->addChild(flood);
        return flood;
    }

    static TVLView* addClip(Node* parent, Rect frame) {
        TVLView* view = addView(parent, frame);
        view->m_bClip = true;
        return view;
    }

    Screen screen;
};

TEST_F(ViewDrawing, NestedClipsDrawOnlyWhereTheyOverlap) {
    TVLView* outer = addClip(scene(), Square);
    // Frames count from the parent's corner: this clip covers 150 to 250 on both axes and shares
    // 150 to 200 with the outer one. The next starts at x 210, past the outer edge at 200, so
    // nothing of it may show.
    addFlood(addClip(outer, {50, 50, 100, 100}), Red);
    addFlood(addClip(outer, {110, 0, 50, 50}), Red);
    EXPECT_EQ(screen.at({175, 175}), Red);
    for (const Vec2 point : {Vec2{125, 125}, Vec2{225, 225}, Vec2{225, 125}}) EXPECT_EQ(screen.at(point), Black);

    // Drawn after the inner clips, this needs the outer clip to be back in force.
    addFlood(outer, Green);
    EXPECT_EQ(screen.at({125, 125}), Green);
    EXPECT_EQ(screen.at({90, 90}), Black);

    addFlood(scene(), Red);
    EXPECT_EQ(screen.at({90, 90}), Red);
}

TEST_F(ViewDrawing, TheScissorBoxReadsBackInWholePoints) {
    struct Probe : Node {
        Rect box;
        void draw(Renderer&, const Transform&) override { getScissorInPoints(box.x, box.y, box.width, box.height); }
    };
    Probe* probe = make<Probe>();
    // Fractions are cut off, not rounded: 10.7 gives 10 and 100.9 gives 100.
    addClip(scene(), {10.7f, 20.2f, 100.9f, 50.5f})->addChild(probe);
    screen.shot();
    EXPECT_EQ(probe->box, (Rect{10, 20, 100, 50}));
}

TEST_F(ViewDrawing, ARenderTextureTakesTheWholeWindowOnItsBackground) {
    addFlood(addClip(scene(), {0, 0, 160, 240}), Red);
    TVLRenderTexture* canvas = TVLRenderTexture::renderTextureWithWidthAndHeight(160, 240);

    scene()->visit(canvas->beginWithBackColor(0, 1, 0, 1), {});
    canvas->end();
    // The two samples lie either side of x 160, where the red clip ends and the background colour
    // begins.
    EXPECT_EQ(canvas->readPixels().at(150, 250), Red);
    EXPECT_EQ(canvas->readPixels().at(170, 250), Green);

    // Beginning without a colour must wipe the earlier picture, so the red spot reads as an empty
    // pixel.
    canvas->begin();
    canvas->end();
    EXPECT_EQ(canvas->readPixels().at(150, 250), Pixel{});
}

} // namespace
