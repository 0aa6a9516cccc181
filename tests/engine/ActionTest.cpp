/*
 * Checks how actions and timers advance with the frames, of which sixty make a second. The action
 * tests run something on a node of the stage, step some frames and then look at the node or at a
 * counter of calls. The timer tests count the ticks of a separate object instead.
 */
#include "engine/action/Actions.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ActionTest : public EngineTest {
protected:
    ActionTest() { scene()->addChild(node); }

    Ref<Node> node = Node::create();
    int calls = 0;
    // Copies of this action all raise the one counter, wherever they are placed.
    Action count = act::call([this] { ++calls; });
};

struct Ticker : Object {
    void tick() { ++ticks; }
    void tickOnce() {
        ++ticks;
        // Takes its own timer away while that timer is calling it.
        Scheduler::unschedule(this, &Ticker::tickOnce);
    }
    int ticks = 0;
};

TEST_F(ActionTest, EasingBendsTheProgress) {
    const Action move = act::moveTo(1, {100, 0});
    // A quarter of the way, easing in squares the progress, 0.25² = 0.0625, and easing out takes
    // its root, 0.5.
    const std::pair<Action, float> cases[] = {{move, 25}, {act::easeIn(move), 6.25f}, {act::easeOut(move), 50}};
    for (const auto& [action, afterAQuarter] : cases) {
        node->setPosition({});
        node->run(action);
        step(15);
        EXPECT_NEAR(node->position().x, afterAQuarter, 0.01);
        step(45);
        EXPECT_EQ(node->position().x, 100);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(ActionTest, StepsShorterThanAFrameAreAllPlayed) {
    // Five moves of a millisecond fit into one frame of about 17, so a single step must play them
    // all.
    node->run(act::repeat(act::sequence({act::moveBy(0.001f, {1, 0}), count}), 5));
    step();
    EXPECT_EQ(node->position().x, 5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, ASpawnedCallHappensOnceAndTheSpawnLastsAsItsLongestPart) {
    // The longest part takes 0.2 seconds, or 12 frames. After 11 only the call inside the spawn
    // has happened; the 12th frame ends the spawn and reaches the second call.
    node->run(act::sequence({act::spawn({count, act::scaleTo(0.1f, 2), act::delay(0.2f)}), count}));
    step(11);
    EXPECT_EQ(calls, 1);
    step();
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, FadesStartFromTheFarEnd) {
    node->run(act::fadeIn(1));
    step(30);
    EXPECT_NEAR(node->opacity(), 128, 1);
    node->stopAllActions();
    node->run(act::fadeOut(1));
    step();
    // One frame takes about 4 off 255. A fade that went on from the 128 left by the first one
    // would be far below this.
    EXPECT_GT(node->opacity(), 245);
}

TEST_F(ActionTest, OneCallSitsInTwoSequencesAndFollowsARemoval) {
    Node* other = Node::create();
    scene()->addChild(other);
    // The call after the removal still counts, although its node has left the stage by then.
    other->run(act::sequence({act::delay(0.2f), act::removeSelf(), count}));
    node->run(act::sequence({act::delay(0.2f), count}));
    wait(0.2f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene()->children().size(), 1u);
}

TEST_F(ActionTest, ACallKeepsItsTargetAndArgumentAliveAndThenLetsGo) {
    const std::size_t before = Object::liveCount();
    node->run(act::sequence({act::delay(0.1f), act::call(Node::create(), &Node::setUserObject, Node::create())}));
    step(3);
    // The two are the target and the argument, which only the waiting call keeps alive.
    EXPECT_EQ(Object::liveCount(), before + 2);
    step(3);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(ActionTest, ActionsWaitForTheStage) {
    // The node outlives its removal because the fixture holds a reference to it.
    node->removeFromParent();
    node->run(count);
    step(3);
    EXPECT_EQ(calls, 0);
    scene()->addChild(node);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, APausedNodeRunsWhatItIsGivenLater) {
    node->run(act::repeatForever(count));
    node->pauseActivity();
    step(3);
    // No round of the endless action was played during the pause, and only the action given after
    // this stop adds to the count.
    node->stopAllActions();
    node->run(count);
    step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, TimersFireAsTheirTimingSays) {
    // Three seconds are 180 frames. With 0.07 the 42nd tick is due at 2.94 and the next at 3.01,
    // too late. The last timing ticks at 2.25 and 2.75; its third tick would come at 3.25.
    const std::pair<Timing, int> cases[] = {{Timing::everyStep(), 180},
                                            {Timing::every(1), 3},
                                            {Timing::every(0.07f), 42},
                                            {Timing::onceAfter(1), 1},
                                            {{.interval = 0.5f, .repeat = 2, .delay = 2.25f}, 2}};
    for (const auto& [timing, ticksInThreeSeconds] : cases) {
        const Ref<Ticker> ticker = make<Ticker>();
        Scheduler::schedule(ticker.get(), &Ticker::tick, timing);
        // Scheduling the same method again must not double the ticks.
        Scheduler::schedule(ticker.get(), &Ticker::tick, timing);
        wait(3);
        EXPECT_EQ(ticker->ticks, ticksInThreeSeconds);
    }
}

TEST_F(ActionTest, ATimerMayEndItself) {
    const Ref<Ticker> ticker = make<Ticker>();
    Scheduler::schedule(ticker.get(), &Ticker::tickOnce);
    step(3);
    EXPECT_EQ(ticker->ticks, 1);
}

} // namespace
