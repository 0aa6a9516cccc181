/*
 * Draws small scenes and compares pixels, and also checks how frames are batched, when they are
 * skipped and how room on a texture page is shared out. Tests add nodes with show and then take a
 * shot. Positions are in points with y upward, shots are in pixels with y downward, and a window
 * of 640 by 960 pixels shows 320 by 480 points, so most expected numbers are doubled and flipped.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/ShelfPacker.h"
#include "engine/scene/NineSlice.h"
#include "tests/engine/DrawingTest.h"

#include <GLES2/gl2.h>

#include <random>

using namespace engine;

namespace {

/// Red and green above blue and white, 40 points square.
Image quarters() {
    Image image({80, 80}, White);
    paint(image, {0, 0, 40, 40}, Red);
    paint(image, {40, 0, 40, 40}, Green);
    paint(image, {0, 40, 40, 40}, Blue);
    return image;
}

struct Clipper : Node {
    explicit Clipper(Rect clip) : clip(clip) {}

    // The scope has to stay open while the children are drawn and closes when this returns. The
    // rectangle is passed on untransformed, so it does not move with the node.
    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        const ClipScope scope(renderer, clip);
        Node::visit(renderer, parentToWorld);
    }

    Rect clip;
};

using RendererTest = DrawingTest;

TEST_F(RendererTest, SpritesTurnClockwiseAndMirror) {
    struct Case {
        float rotation, scaleX;
        Pixel topLeft, topRight;
    };
    Sprite* square = show(sprite(quarters()), {100, 100});
    // The square covers {100, 100} to {140, 140} and turns on the spot, so both samples stay on
    // it. A clockwise quarter turn brings the bottom left, blue, to the top left, and the old top
    // left, red, to the top right.
    for (const Case& c : {Case{0, 1, Red, Green}, {90, 1, Blue, Red}, {180, 1, White, Blue}, {0, -1, Green, Red}}) {
        square->setRotation(c.rotation);
        square->setScaleX(c.scaleX);
        EXPECT_TRUE(isAbout(screen.at({110, 130}), c.topLeft)) << c.rotation << " " << c.scaleX;
        EXPECT_TRUE(isAbout(screen.at({130, 130}), c.topRight)) << c.rotation << " " << c.scaleX;
    }
}

TEST_F(RendererTest, TintOpacityAndBlendMixWithWhatIsBeneath) {
    struct Case {
        Paint paint;
        Pixel expected;
    };
    show(sprite(Image({640, 960}, {0, 0, 200, 255})));
    Sprite* top = show(sprite(Image({640, 960}, {200, 100, 0, 255})));
    // The top picture is {200, 100, 0} over {0, 0, 200}. A red tint of 128 halves 200 to 100; an
    // opacity of 128 takes about half of each picture; additive blending sums them.
    for (const Case& c : {Case{{}, {200, 100, 0, 255}},
                          {{{128, 255, 255}}, {100, 100, 0, 255}},
                          {{Color::White, 128}, {100, 50, 100, 255}},
                          {{Color::White, 0}, {0, 0, 200, 255}},
                          {{Color::White, 255, Blend::Additive}, {200, 100, 200, 255}}}) {
        top->setColor(c.paint.color);
        top->setOpacity(c.paint.opacity);
        top->setBlend(c.paint.blend);
        EXPECT_TRUE(isAbout(screen.at({50, 50}), c.expected));
    }
}

TEST_F(RendererTest, APictureWithEmptyMarginsStaysInPlaceAndSharpOffThePixelGrid) {
    Image image({101, 51});
    paint(image, {30, 10, 20, 5}, Red);
    show(sprite(image), {10.25f, 400.25f});

    const Image shot = screen.shot();
    // The picture's left edge is at pixel 20.5 and its top at 960 - 800.5 - 51 = 108.5. With the
    // margins the red part would start at 50.5 and 118.5, and it must land on whole pixels without
    // blurring.
    EXPECT_EQ(inkedPart(shot), (PixelRect{51, 119, 20, 5}));
    EXPECT_EQ(shot.at(51, 119), Red);
}

TEST_F(RendererTest, AStretchedPictureTakesNoColourFromItsNeighboursOnThePage) {
    show(sprite(Image({2, 2}, Green)), {0, 0});
    // One point wide and centred on {100, 100}, this grows to cover 50 to 150. The samples lie
    // just inside two corners, where smoothing would mix in green or blue from beside it on the
    // page.
    show(sprite(Image({2, 2}, Red)), {99.5f, 99.5f})->setScale(100);
    show(sprite(Image({2, 2}, Blue)), {0, 0});
    for (const Vec2 corner : {Vec2{50.2f, 50.2f}, {149.7f, 149.7f}}) EXPECT_TRUE(isAbout(screen.at(corner), Red));
}

TEST_F(RendererTest, AStretchedPictureIsSmoothedAlsoAmongOthersThatAreNot) {
    Image blackAndWhite({2, 2}, White);
    paint(blackAndWhite, {0, 0, 1, 2}, Black);
    show(sprite(quarters()));
    show(sprite(blackAndWhite), {99.5f, 99.5f})->setScale(100);
    show(sprite(quarters()));
    // The middle lies between the black and the white column: smoothed it is grey, unsmoothed it
    // would be one or the other.
    EXPECT_NEAR(screen.at({100, 100}).r, 128, 6);
}

TEST_F(RendererTest, NestedClipsIntersectAndEndWithTheirScope) {
    Node* outer = show(make<Clipper>(Rect{10, 10, 100, 100}));
    Clipper* inner = make<Clipper>(Rect{60, 0, 200, 50});
    Sprite* everywhere = sprite(Image({4, 4}, Red));
    everywhere->setScale(1000);
    outer->addChild(inner);
    inner->addChild(everywhere);
    // The clips share x 60 to 110 and y 10 to 50, which is 100 by 80 pixels starting 860 rows from
    // the top.
    EXPECT_EQ(inkedPart(screen.shot()), (PixelRect{120, 860, 100, 80}));

    // Now the clips do not meet, so the red vanishes altogether. The green square lies outside
    // both and still shows, so neither clip outlasted its node.
    inner->clip = {200, 200, 50, 50};
    show(sprite(Image({20, 20}, Green)), {300, 470});
    EXPECT_EQ(inkedPart(screen.shot()), (PixelRect{600, 0, 20, 20}));
}

TEST_F(RendererTest, TheWindowGetsTheSamePixelsAsACapture) {
    show(sprite(Image({640, 960}, {90, 160, 220, 255})));
    show(sprite(Image({500, 500}, {220, 160, 90, 200})), {30, 200})->setColor({255, 128, 255});
    show(make<Clipper>(Rect{0, 0, 30, 30}))->addChild(sprite(quarters()));
    show(sprite(quarters()), {200, 100})->setRotation(30);
    ASSERT_TRUE(screen.renderer().drawFrame(director()));

    Image window({640, 960});
    // This has to come before the shot below, which draws again; the pixels read here must be
    // those of drawFrame.
    glReadPixels(0, 0, 640, 960, GL_RGBA, GL_UNSIGNED_BYTE, &window.at(0, 0));
    const Image shot = screen.shot();
    for (int y = 3; y < 960; y += 16) {
        for (int x = 3; x < 640; x += 16) {
            ASSERT_TRUE(isAbout(window.at(x, 959 - y), shot.at(x, y))) << x << "," << y; // OpenGL's rows run upward
        }
    }
}

TEST_F(RendererTest, AWindowOfAnotherShapeGetsBlackBars) {
    show(sprite(Image({4, 4}, White)))->setScale(1000);
    director().viewport().setWindowSize({400, 240});
    // The height decides: 240 pixels for 480 points give a picture 160 wide, with 120 left on
    // either side.
    EXPECT_EQ(inkedPart(screen.shot()), (PixelRect{120, 0, 160, 240}));
}

TEST_F(RendererTest, TheCurtainDarkensTheSceneButNotTheOverlay) {
    show(sprite(Image({640, 960}, White)));
    director().overlay()->addChild(sprite(Image({40, 40}, Green)));
    director().replaceScene(Scene::create(), 1);
    wait(0.25f);

    // The curtain closes during the first half of the fade, so after a quarter of a second it is
    // half closed.
    EXPECT_NEAR(screen.at({100, 100}).r, 128, 12);
    EXPECT_EQ(screen.at({5, 5}), Green);
}

TEST_F(RendererTest, AFrameIsDrawnOnlyWhenItDiffersFromTheLast) {
    Renderer& renderer = screen.renderer();
    Sprite* square = show(sprite(quarters()));
    RenderTexture* canvas = show(RenderTexture::create({10, 10}));
    // The first entry changes nothing: the very first frame is drawn regardless. The others each
    // alter one thing a renderer could overlook, such as a texture swapped for one of equal size
    // or a canvas redrawn in place.
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] { square->setX(5); },
        [&] { square->setOpacity(100); },
        [&] {
            square->setTexture(Texture::createFromImage(Image({80, 80}, Blue)));
        },
        [&] { canvas->begin(Red), canvas->end(); },
        [&] {
            director().viewport().setWindowSize({641, 960});
        },
        [&] { renderer.invalidate(); }};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_TRUE(renderer.drawFrame(director())) << i;
        // A step in which nothing moves must not cause a new frame.
        step();
        EXPECT_FALSE(renderer.drawFrame(director())) << i;
    }
}

TEST_F(RendererTest, SmallPicturesShareABatchAndWhatCannotBeSeenIsLeftOut) {
    show(sprite(Image({64, 64}, Green)));
    show(sprite(Image({640, 960}, Blue)));
    for (int i = 0; i < 40; ++i) show(sprite(Image({20 + i, 64}, Red)), {i * 5.0f, 50});
    show(sprite(Image({64, 64}, Green)), {400, 0});
    show(sprite(Image({64, 64}, Clear)));

    screen.renderer().drawFrame(director());
    // The first green square is hidden by the window-sized blue picture, the second is outside the
    // window and the clear one shows nothing. That leaves the blue picture and 40 red ones: 41
    // quads, in one batch for the large picture and one for the small ones.
    EXPECT_EQ(screen.renderer().lastFrame().batches().size(), 2u);
    EXPECT_EQ(screen.renderer().lastFrame().quads().size(), 41u);
}

TEST_F(RendererTest, DrawsMoreQuadsThanOneCallTakes) {
    Texture* dot = Texture::createFromImage(Image({2, 2}, Red));
    // The integer division is meant: 100 dots to a row give 42 rows, one point apart, so a lost
    // quad at the end would shorten the inked part.
    for (int i = 0; i < 4200; ++i) show(Sprite::createWithTexture(dot), {i % 100 * 1.0f, i / 100 * 1.0f});
    EXPECT_EQ(inkedPart(screen.shot()), (PixelRect{0, 876, 200, 84}));
}

TEST_F(RendererTest, ANineSliceKeepsItsCornersAndLeavesNoSeams) {
    Image frame({30, 30}, Blue);
    paint(frame, {0, 0, 6, 6}, Red);
    show(NineSlice::create(saved("frame.png", frame)), {10.25f, 10.25f})->setSize({100, 20});

    const Image shot = screen.shot();
    const PixelRect box = inkedPart(shot);
    // The loop below indexes by this size, so it must be right before going on.
    ASSERT_EQ((PixelSize{box.width, box.height}), (PixelSize{200, 40}));
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            // The corner keeps its 6 by 6 pixels while the rest stretches; a seam between the
            // parts would show as a pixel that is neither colour.
            ASSERT_TRUE(isAbout(shot.at(box.x + x, box.y + y), x < 6 && y < 6 ? Red : Blue)) << x << "," << y;
        }
    }
}

TEST_F(RendererTest, ARenderTextureReceivesTheWholeWindowAndShowsItUpright) {
    Sprite* square = sprite(quarters());
    square->setPosition({20, 460});
    RenderTexture* canvas = RenderTexture::create({160, 240});
    // The canvas takes in the whole window at one pixel to a point, so the square, centred 20
    // points from the top left, fills the top left 40 by 40 pixels.
    square->visit(canvas->begin({0, 0, 255, 128}), {});
    canvas->end();

    const Image pixels = canvas->readPixels();
    EXPECT_EQ(pixels.size(), (PixelSize{320, 480}));
    EXPECT_TRUE(isAbout(pixels.at(30, 10), Green));
    EXPECT_TRUE(isAbout(pixels.at(45, 10), {0, 0, 255, 128}));

    show(canvas);
    EXPECT_TRUE(isAbout(screen.at({5, 235}), Red));
    // The clearing colour is half transparent, so over black its blue comes out at 128.
    EXPECT_TRUE(isAbout(screen.at({100, 100}), {0, 0, 128, 255}));
    // Sizes without area, or beyond what a texture can hold, give null.
    EXPECT_EQ(RenderTexture::create({0, 10}), nullptr);
    EXPECT_EQ(RenderTexture::create({1e6, 10}), nullptr);
}

TEST_F(EngineTest, APictureOutlivesTheWindowItWasDrawnIn) {
    scene()->addChild(Sprite::createWithTexture(Texture::createFromImage(Image({40, 40}, Red))));
    // Each temporary window closes at the end of its statement, so the second one has to get the
    // picture onto the graphics card again.
    EXPECT_EQ(Screen().at({5, 5}), Red);
    EXPECT_EQ(Screen().at({5, 5}), Red);
}

TEST(ShelfPacker, NeverHandsOutTheSameRoomTwiceAndGetsAllOfItBack) {
    constexpr int Side = 256;
    ShelfPacker packer(Side);
    std::vector<PixelRect> taken;
    // A fixed seed makes every run take and give back the same rectangles, so a failure can be
    // repeated.
    std::mt19937 random(1);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 2000; ++round) {
        const auto rect = packer.take({1 + below(60), 1 + below(60)});
        if (!rect) {
            // Choosing needs at least one rectangle in the list. That holds here, because an empty
            // packer has room for anything up to 60 by 60.
            const auto leaving = taken.begin() + below(taken.size());
            packer.giveBack(*leaving);
            taken.erase(leaving);
            continue;
        }
        ASSERT_TRUE(rect->x + rect->width <= Side && rect->y + rect->height <= Side);
        for (const PixelRect& other : taken) {
            // Two rectangles are apart if one ends before the other begins on at least one axis;
            // touching edges are fine.
            ASSERT_TRUE(rect->x >= other.x + other.width || other.x >= rect->x + rect->width ||
                        rect->y >= other.y + other.height || other.y >= rect->y + rect->height);
        }
        taken.push_back(*rect);
    }
    for (const PixelRect& rect : taken) packer.giveBack(rect);
    // The full square fits only if all the returned pieces have joined up again.
    EXPECT_TRUE(packer.take({Side, Side}));
}

} // namespace
