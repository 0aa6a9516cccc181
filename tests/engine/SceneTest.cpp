/*
 * Checks the scene tree, touch dispatch, scene changes and the mapping from window to design
 * coordinates. Touch tests add listeners that share one log string, so the log shows who was asked
 * and in what order. Scene changes run as a timed fade, so those tests step through it and look at
 * the director both on the way and at the end.
 */
#include "engine/action/Actions.h"
#include "engine/core/Weak.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using SceneTest = EngineTest;

/// Writes what it hears into a shared log.
struct Listener : TouchDelegate {
    Listener(std::string ownName, std::string& sharedLog) : name(std::move(ownName)), log(sharedLog) {}

    bool touchBegan(Touch*) override {
        log += name + " began, ";
        // Runs before the answer is given, so a test can change the list of delegates in the
        // middle of a dispatch.
        if (whenTouched) whenTouched();
        return claims;
    }
    void touchEnded(Touch*) override { log += name + " ended, "; }
    void touchCancelled(Touch*) override { log += name + " cancelled, "; }

    std::string name;
    // Held by reference, so the string must outlive the listener.
    std::string& log;
    bool claims = true;
    std::function<void()> whenTouched;
};

TEST_F(SceneTest, ChildrenSortStablyByZAndATagFindsTheFirst) {
    Node* nodes[] = {Node::create(), Node::create(), Node::create(), Node::create()};
    scene()->addChild(nodes[0], 0x7fffffff, 7);
    scene()->addChild(nodes[1], 1, 7);
    scene()->addChild(nodes[2], 1, 7);
    scene()->addChild(nodes[3], -1);
    EXPECT_EQ(scene()->children(), (Array<Node>{nodes[3], nodes[1], nodes[2], nodes[0]}));
    // Setting the same z again still puts the node behind its equals, so nodes[2] becomes the
    // first with tag 7.
    nodes[1]->setZ(1);
    EXPECT_EQ(scene()->childByTag(7), nodes[2]);
}

TEST_F(SceneTest, ANodeTurnsClockwiseAboutItsAnchorEvenWhenPlacedByItsCorner) {
    Node* node = Node::create();
    node->setSize({40, 20});
    node->setAnchor({0.5f, 0.5f});
    node->setIgnoresAnchorForPosition(true);
    node->setPosition({100, 100});
    EXPECT_EQ(node->frame(), (Rect{100, 100, 40, 20}));

    node->setRotation(90);
    node->setScale(2);
    // The middle of the right edge is 20 from the anchor, which stands at {120, 110}. Doubled and
    // turned clockwise that becomes 40 straight down.
    EXPECT_LT((node->localToWorld({40, 10}) - Vec2{120, 70}).length(), 0.01f);
    EXPECT_LT((node->worldToLocal({120, 70}) - Vec2{40, 10}).length(), 0.01f);

    node->setScale(0);
    // A scale of zero cannot be undone, so even the anchor's own place must not map to a point
    // inside the node.
    EXPECT_FALSE(node->bounds().contains(node->worldToLocal({120, 110})));
}

TEST_F(SceneTest, TouchesGoByPriorityThenToTheLatestUntilOneSwallows) {
    std::string log;
    Listener early("early", log), late("late", log), urgent("urgent", log), gone("gone", log);
    director().touches().add(&early, 0, true);
    director().touches().add(&late, 0, true);
    director().touches().add(&gone, 0, true);
    director().touches().add(&urgent, -1, false);
    // gone is the latest of its priority and would be asked next, but it is removed while the
    // touch is being handed round. late then swallows the touch, and early hears nothing.
    urgent.whenTouched = [&] { director().touches().remove(&gone); };
    tap({1, 1});
    EXPECT_EQ(log, "urgent began, late began, urgent ended, late ended, ");
}

TEST_F(SceneTest, AFadeTakesNoTouchesAndTheOldSceneTicksToItsEnd) {
    std::string log;
    Listener listener("it", log);
    director().touches().add(&listener, 0, true);
    // This touch is still held when the fade begins, so it must be cancelled rather than left
    // without an end.
    director().touches().began(1, {});

    int ticks = 0;
    const Weak<Scene> old = scene();
    // The action holds its own scene, a cycle that would keep both alive forever unless the
    // director stops the scene's actions when it leaves. The weak pointer shows at the end that
    // the scene is gone.
    old->run(act::repeatForever(act::call([&ticks, cycle = Ref<Scene>(old)] { ++ticks; })));
    director().replaceScene(Scene::create(), 0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 10) {
            EXPECT_EQ(director().visibleScene(), old);
            EXPECT_NEAR(director().curtainOpacity(), 0.67, 0.01);
        }
        tap({1, 1});
    }
    EXPECT_EQ(log, "it began, it cancelled, ");

    tap({1, 1});
    EXPECT_EQ(log, "it began, it cancelled, it began, it ended, ");
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(SceneTest, AChangeDuringAFadeEndsOnTheNewestScene) {
    const std::size_t before = Object::liveCount();
    director().replaceScene(Scene::create(), 0.5f);
    step(10);
    director().replaceScene(Scene::create(), 0.5f);
    Scene* newest = Scene::create();
    director().replaceScene(newest, 0.5f);
    wait(0.6f);
    EXPECT_EQ(director().visibleScene(), newest);
    EXPECT_TRUE(director().touches().isEnabled());
    // One scene has taken another's place, so an equal count means that the old scene and both
    // passed-over ones were freed.
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(SceneTest, AResizedWindowIsLetterBoxed) {
    director().viewport().setWindowSize({1000, 480});
    EXPECT_EQ(director().viewport().pictureRect(), (Rect{340, 0, 320, 480}));
    // The picture starts 340 pixels in, so x is 350 - 340 = 10, and y is flipped: 480 - 30 = 450.
    EXPECT_EQ(director().viewport().toDesign({350, 30}), (Vec2{10, 450}));
}

} // namespace
