/*
 * Checks animations from the text of a file to the pixels on the screen. The fixture writes a
 * small film with its picture, plays it in nodes and notes each callback as a line of text, which
 * heardIn() hands over and clears. Tests of layers need no node: they ask a section for its shapes
 * at a given time. Damaged or missing files must yield nothing and leave one problem to be read.
 */
#include "engine/animation/AnimationCache.h"
#include "engine/animation/AnimationFile.h"
#include "engine/animation/AnimationNode.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Texts = std::vector<std::string>;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Yellow{255, 255, 0, 255};

// The red picture comes from a file beside the film, the blue one is embedded. Their slots are 40
// by 40 whatever the size of the picture itself, so the red one of 8 by 8 has to be stretched. The
// events of "walk" are listed out of order on purpose of the test: "start" has to be heard before
// "half".
constexpr const char* Film = R"({
  "canvas": [200, 100],
  "pictures": {
    "red.png": {"size": [40, 40], "file": "red.png"},
    "blue.png": {
      "size": [40, 40],
      "png": "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGNgYPj/HwADAgH/5ncLrgAAAABJRU5ErkJggg=="
    }
  },
  "sections": {
    "walk": {
      "duration": 0.5,
      "layers": [{"picture": "red.png", "position": {"keys": [[0, [20, 20]], [0.5, [180, 20]]]}, "during": [0, 0.5]}],
      "events": [{"time": 0.25, "name": "half", "id": 2}, {"time": 0, "name": "start"}]
    },
    "rest": {
      "duration": 0.1,
      "layers": [
        {"picture": "red.png", "position": [20, 20]},
        {"picture": "blue.png", "position": [100, 20]},
        {"fill": [10, 10], "pivot": [0, 0], "tint": "#00ff00", "blend": "add"}
      ]
    }
  }
})";

class AnimationTest : public EngineTest, public AnimationListener {
protected:
    // The member film is already written when this body runs, so the flash directory exists by
    // now.
    AnimationTest() { picture("flash/red.png", {8, 8}, Red); }

    std::string picture(const std::string& name, PixelSize size, Pixel colour) const {
        const std::string path = writable().path() + name;
        EXPECT_TRUE(Image(size, colour).savePng(path));
        return path;
    }

    // The 7 is the id that comes back in every callback. With the anchor at 0, canvas coordinates
    // can be read straight off the screen, moved by the corner.
    AnimationNode* addNode(Vec2 corner = {}) {
        AnimationNode* node = AnimationNode::create(film, 7, this);
        node->setAnchor({0, 0});
        node->setPosition(corner);
        scene()->addChild(node);
        return node;
    }

    /// The shapes of a one-second section with these layers.
    std::vector<AnimationShape> frameOf(const std::string& layers, float time) {
        // The pictures have sizes but no data, which is enough to work out shapes.
        const std::string text = R"({"canvas": [9, 9], "pictures": {"a": {"size": [2, 2]}, "b": {"size": [4, 4]}},
                                     "sections": {"s": {"duration": 1, "layers": [)" +
                                 layers + "]}}}";
        std::vector<AnimationShape> shapes;
        // A file that is refused leaves the list empty; the test of damaged layers relies on that.
        if (const AnimationFile* file = AnimationFile::create(writable().write("frame.sam", text))) {
            file->section("s")->forEachShape(time, {}, [&](const AnimationShape& shape) { shapes.push_back(shape); });
        }
        return shapes;
    }

    Texts heardIn(int steps) {
        step(steps);
        // Emptying the list here lets each expectation see only what came since the last one.
        return std::exchange(m_heard, {});
    }

    void OnAnimSectionEnd(int id, const std::string& section) override { hear(fmt::format("{} end {}", id, section)); }
    void OnTimeEvent(int id, const std::string& name, int eventId) override {
        hear(fmt::format("{} {} {}", id, name, eventId));
    }

    const std::string film = writable().write("flash/film.sam", Film);
    // Runs inside the listener's callback, so a test can change the node while it is still
    // reporting.
    std::function<void()> afterEachCallback = [] {};

private:
    void hear(std::string what) {
        m_heard.push_back(std::move(what));
        afterEachCallback();
    }

    Texts m_heard;
};

TEST(EasingTest, EachRunsFromZeroToOneThroughItsOwnMiddle) {
    // Values follow from the curves: "in" is 0.25² = 0.0625, "out" is 1 - 0.75² = 0.4375,
    // "cubicIn" is 0.25³. The "back" curves dip below 0 near their start, so progress may leave
    // the range from 0 to 1.
    const std::pair<const char*, float> atAQuarter[] = {
        {"linear", 0.25},      {"step", 0},
        {"in", 0.0625},        {"out", 0.4375},
        {"inOut", 0.125},      {"cubicIn", 0.0156},
        {"cubicOut", 0.5781},  {"cubicInOut", 0.0625},
        {"sineIn", 0.0761},    {"sineOut", 0.3827},
        {"sineInOut", 0.1464}, {"backIn", -0.0641},
        {"backOut", 0.8174},   {"backInOut", -0.0438},
        {"bounceOut", 0.4727}, {"elasticOut", 0.9116},
    };
    for (const auto& [name, value] : atAQuarter) {
        const Easing easing = easingNamed(name);
        EXPECT_NEAR(easing(0), 0, 1e-4) << name;
        EXPECT_NEAR(easing(0.25), value, 1e-4) << name;
        EXPECT_NEAR(easing(1), 1, 1e-4) << name;
    }
}

TEST_F(AnimationTest, LayersFollowTheirKeysClocksAndParents) {
    // A value holds before its first key and after its last. A span is eased by the key that ends
    // it: "in" at half time gives 8 × 0.25 = 2, less half the picture's height makes 1. Of two
    // keys at one time the later wins. Scaling comes before turning. A repeat of 0.5 delayed by
    // 0.25 is already at 0.25 at time 0, as the round before would be. "during" leaves out its
    // end, except at the end of the section.
    const struct {
        const char* layers;
        float time;
        Rect expected;
    } cases[] = {
        {R"({"picture": "a", "x": {"keys": [[0.2, 10], [0.4, 20]]}})", 0, {9, -1, 2, 2}},
        {R"({"picture": "a", "x": {"keys": [[0.2, 10], [0.4, 20]]}})", 1, {19, -1, 2, 2}},
        {R"({"picture": "a", "y": {"keys": [[0, 0, "out"], [1, 8, "in"]]}})", 0.5, {-1, 1, 2, 2}},
        {R"({"picture": "a", "x": {"keys": [[0, 0], [0.5, 9], [0.5, 3], [1, 3]]}})", 0.5, {2, -1, 2, 2}},
        {R"({"picture": {"keys": [[0, "a"], [0.5, "b"], [0.7, null]]}})", 0.6, {-2, -2, 4, 4}},
        {R"({"picture": "a", "pivot": [0, 0], "scale": [3, 1], "rotation": 90})", 0, {0, -6, 2, 6}},
        {R"({"position": [5, 0], "scale": 2, "layers": [{"picture": "a", "x": 1}]})", 0, {5, -2, 4, 4}},
        {R"({"repeat": 0.5, "delay": 0.25, "layers": [{"picture": "a", "x": {"keys": [[0, 0], [1, 8]]}}]})",
         0,
         {1, -1, 2, 2}},
        {R"({"picture": "a", "during": [0, 0.5]}, {"picture": "b", "during": [0.5, 1]})", 0.5, {-2, -2, 4, 4}},
        {R"({"picture": "a", "during": [0, 0.5]}, {"picture": "b", "during": [0.5, 1]})", 1, {-2, -2, 4, 4}},
    };
    for (const auto& [layers, time, expected] : cases) {
        const std::vector<AnimationShape> shapes = frameOf(layers, time);
        // Exactly one shape also proves that two neighbouring layers never show together at their
        // border.
        ASSERT_EQ(shapes.size(), 1u) << layers;
        const Rect found = shapes[0].transform.bounds(shapes[0].area);
        // Origin and centre together settle both place and size.
        EXPECT_NEAR((found.origin() - expected.origin()).length(), 0, 1e-3) << layers;
        EXPECT_NEAR((found.centre() - expected.centre()).length(), 0, 1e-3) << layers;
    }
}

TEST_F(AnimationTest, AGroupHandsDownOpacityTintAndBlend) {
    // At 0.75 "backOut" is above 1; cut to 1 and halved by the group it gives 128. Three quarters
    // of #50ffa0 are about (60, 191, 120), and the group's tint takes the green away.
    const Paint paint = frameOf(R"({"opacity": 0.5, "tint": "#ff00ff", "blend": "add", "layers": [{"picture": "a",
        "opacity": {"keys": [[0, 0], [1, 1, "backOut"]]}, "tint": {"keys": [[0, "#000000"], [1, "#50ffa0"]]}}]})",
                                0.75)
                            .at(0)
                            .paint;
    EXPECT_EQ(paint.opacity, 128) << "the overshoot is cut off first";
    EXPECT_EQ(paint.color, (Color{60, 0, 120}));
    EXPECT_EQ(paint.blend, Blend::Additive);
}

TEST_F(AnimationTest, DrawsAPointPerCanvasUnitOncePlayedAndHoldsTheLastFrame) {
    // The frame measures half the canvas, while the drawing below covers one point for each canvas
    // unit.
    EXPECT_EQ(AnimationNode::create(film)->frame(), (Rect{-50, -25, 100, 50}));
    Screen screen;
    AnimationNode* node = addNode();
    // Nothing is drawn before a section is played.
    EXPECT_EQ(screen.at({20, 20}), Black);

    node->play("walk");
    // A picture 40 wide and centred on 20 reaches from 0 to 40, so 38 is inside and 42 is not.
    EXPECT_EQ(screen.at({38, 38}), Red);
    EXPECT_EQ(screen.at({42, 38}), Black);
    // Far beyond the half second of "walk": the last frame stays, with the picture between 160 and
    // 200.
    wait(2);
    EXPECT_EQ(screen.at({162, 20}), Red);

    node->play("rest");
    EXPECT_EQ(screen.at({100, 20}), Blue);
    // The green corner is added to the red below it, which makes yellow.
    EXPECT_EQ(screen.at({5, 5}), Yellow);
}

TEST_F(AnimationTest, AReplacementIsFittedToItsSlotInOneNodeOnly) {
    AnimationNode* changed = addNode();
    // A picture of 200 by 100 keeps its proportions and becomes 40 by 20 in the slot. Centred on
    // 20 it covers the heights from 10 to 30: 28 is green, 32 is left black.
    changed->replacePicture("flash/red.png", picture("wide.png", {200, 100}, Green));
    changed->play("rest");
    addNode({0, 200})->play("rest");

    Screen screen;
    EXPECT_EQ(screen.at({38, 28}), Green);
    EXPECT_EQ(screen.at({38, 32}), Black);
    EXPECT_EQ(screen.at({42, 28}), Black);
    EXPECT_EQ(screen.at({20, 220}), Red);
}

TEST_F(AnimationTest, ReportsEventsOnTimeAndTheEndOnce) {
    addNode()->play("walk");
    // "half" is due at 0.25 seconds, the 15th frame, and the end at the 30th. An event without an
    // id reports 0.
    EXPECT_EQ(heardIn(14), Texts{"7 start 0"});
    EXPECT_EQ(heardIn(1), Texts{"7 half 2"});
    EXPECT_EQ(heardIn(14), Texts{});
    EXPECT_EQ(heardIn(1), Texts{"7 end walk"});
    EXPECT_EQ(heardIn(90), Texts{});
}

TEST_F(AnimationTest, ALoopReportsEveryRound) {
    addNode()->play("walk", true);
    // The start of the next round belongs to the next 30 steps, not to the frame that ends this
    // one.
    for (int round = 0; round < 3; ++round) EXPECT_EQ(heardIn(30), (Texts{"7 start 0", "7 half 2", "7 end walk"}));
}

TEST_F(AnimationTest, SpeedAndPauseHoldTheEndBackAndPlayingAgainUnpauses) {
    AnimationNode* node = addNode();
    node->setSpeed(0.5);
    node->play("rest");
    // At half speed the 0.1 seconds of "rest" take 12 frames instead of 6. The pause adds none, so
    // one more frame after it brings the end.
    EXPECT_EQ(heardIn(11), Texts{});
    node->pause();
    EXPECT_EQ(heardIn(30), Texts{});
    node->resume();
    EXPECT_EQ(heardIn(1), Texts{"7 end rest"});
    node->pause();
    node->play("rest");
    // Playing starts from the beginning and lifts the pause but keeps the speed: 12 frames again.
    EXPECT_EQ(heardIn(12), Texts{"7 end rest"});
}

TEST_F(AnimationTest, ACallbackMayPlayAgainOrRemoveTheNode) {
    AnimationNode* node = addNode();
    node->setSpeed(100); // All of a section falls into one step.
    node->play("walk");
    afterEachCallback = [&] { node->play("rest"); };
    // The first callback changes the section, so the rest of "walk" is dropped with its end. Each
    // of the next two steps then plays "rest" to its end and starts it anew.
    EXPECT_EQ(heardIn(3), (Texts{"7 start 0", "7 end rest", "7 end rest"}));

    node->play("walk");
    afterEachCallback = [&] { node->removeFromParent(); };
    // Once the node is removed, "half" and the end are no longer reported, though they fell into
    // the same step.
    EXPECT_EQ(heardIn(3), Texts{"7 start 0"});
}

TEST_F(AnimationTest, PlaysOnAfterUnknownNamesAndAfterItsFileIsUnloaded) {
    AnimationNode* node = addNode();
    node->play("rest");
    // An unknown section is refused and "rest" plays on.
    EXPECT_FALSE(node->play("dance"));
    // The first replacement names no slot of the film, the second a file that does not exist. Both
    // are reported and change nothing.
    node->replacePicture("hat.png", writable().path() + "flash/red.png");
    node->replacePicture("red.png", "nowhere.png");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("dance"), HasSubstr("hat.png"), HasSubstr("nowhere.png")));

    // The node keeps what it needs to play, so unloading only empties the cache.
    AnimationCache::shared().unload(film);
    EXPECT_FALSE(AnimationCache::shared().isLoaded(film));
    EXPECT_EQ(heardIn(6), Texts{"7 end rest"});
    EXPECT_EQ(Screen().at({20, 20}), Red);
}

TEST_F(AnimationTest, ADamagedFileIsRefusedWithItsReason) {
    const std::pair<const char*, const char*> layers[] = {
        {R"({"picture": "c"})", "the file's pictures"},
        {R"({"colour": 1})", "colour"},
        {R"({"x": {"keys": []}})", "at least one key"},
        {R"({"x": {"keys": [[1, 0], [0, 0]]}})", "order of time"},
        {R"({"x": {"keys": [[0, 0, "wobble"]]}})", "wobble"},
        {R"({"position": [1]})", "two numbers"},
        {R"({"tint": "#12345g"})", "a colour"},
        {R"({"repeat": 0})", "above 0"},
        {R"({"x": 1e999})", "a smaller number"},
        {"7", "an object"},
        {"{", "syntax"},
    };
    for (const auto& [layer, reason] : layers) {
        // Each layer must fail for one reason only, and the message must name it.
        EXPECT_TRUE(frameOf(layer, 0).empty());
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(reason)));
    }
    const std::string badPng =
        R"({"canvas": [1, 1], "pictures": {"a": {"size": [1, 1], "png": "?="}}, "sections": {}})";
    // Unreadable picture data, an empty file and a path where there is none.
    for (const std::string& file :
         {writable().write("png.sam", badPng), writable().write("empty.sam", ""), film + "x"}) {
        EXPECT_EQ(AnimationNode::create(file), nullptr);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(AnimationTest, EveryFileOfThePackageLoads) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::packagePath() + "hd")) {
        if (entry.path().extension() == ".sam") count += AnimationNode::create(entry.path()) != nullptr;
        if (entry.path().extension() == ".plist") count += ParticleSystem::create(entry.path()) != nullptr;
    }
    EXPECT_GT(count, 0);
}

} // namespace
