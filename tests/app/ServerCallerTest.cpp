/*
 * Sends requests from a screen to a loopback server and checks what the player sees and what is
 * left behind afterwards. A test first sets the answer for an operation, then sends, waits and
 * looks at the log, the alert or the count of loading callers. Accepted answers run the callback;
 * other answers open an alert on the screen, unless the call's own handler takes care of the
 * problem. Whatever the outcome, the loading count has to return to zero, except where a screen
 * asks to keep the overlay.
 */
#include "app/ui/ServerCaller.h"

#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "tests/app/ShellTest.h"

namespace {

using Answer = LoopbackHttpServer::Answer;

constexpr int AlertTag = 10;
// One body serves three operations: the status is read from "zoruma" and the tools from "list".
const Answer Accepted{.body = R"({"status":"OK","zoruma":{"kp":77},"list":[{"id":1,"toolid":1,"level":1}]})"};
const Answer Refused{.body = R"({"status":"NG","error":"toolbox is full"})"};
const Answer Maintenance{.body = R"({"status":"MAINTE","date":"Today","description":"Scrubbing the deck"})"};

struct CallingScreen : ScreenView {
    explicit CallingScreen(bool offerTitle) : caller(this, {.tag = AlertTag, .offerTitle = offerTitle}) {}
    // Lives inside the screen that it serves, so it is destroyed together with it.
    ServerCaller caller;
};

class ServerCall : public ShellTest {
protected:
    ServerCall() { openScreen(false); }

    void openScreen(bool offerTitle) { screen = addTo(scene(), make<CallingScreen>(offerTitle), 1); }
    void answer(const api::Operation& operation, const Answer& with) {
        server.answer("/api/" + std::string(operation.name), with);
    }

    /// Sends a draw whose acceptance is logged, and waits for the outcome.
    void draw(const Answer& with, const CallOptions& options = {}) {
        // The answer must be in place before the request is sent.
        answer(api::onGacha, with);
        screen->caller.send(
            api::onGacha, {{"times", 1}}, [this](const Json&) { log.push_back("drawn"); }, options);
        wait(0.3f);
    }

    void press(int buttonTag) {
        tap(part(alert(), buttonTag));
        wait(0.3f);
    }

    // Null when no alert is open, which the tests use to check that one has closed.
    ZRMAlertLayer* alert() const { return screen->child<ZRMAlertLayer>(AlertTag); }
    static int loadingCount() { return ZRMAPI::sharedInstance()->getLoadingCount(); }
    static Node* overlay() { return scene()->childByTag(layout::LoadingOverlayTag); }

    // Weak, so that tests can see when the screen is destroyed; a strong reference would keep it
    // alive.
    Weak<CallingScreen> screen;
};

TEST_F(ServerCall, AChainRunsUnderOneOverlayAndReloadsStatusAndTools) {
    for (const auto& operation : {api::onGacha, api::getStatus, api::getZorumaTool}) answer(operation, Accepted);
    Ref<Node> overlayAtEnd;
    // The reload is sent from inside the first callback. Both overlay references are strong, so
    // equal pointers prove that one overlay lasted through the whole chain and wasn't replaced.
    screen->caller.send(api::onGacha, {},
                        [&](const Json&) { screen->caller.reloadStatusAndTools([&] { overlayAtEnd = overlay(); }); });
    const Ref<Node> overlayAtStart = overlay();
    ASSERT_TRUE(overlayAtStart);
    wait(0.3f);

    EXPECT_EQ(overlayAtEnd.get(), overlayAtStart.get());
    EXPECT_EQ(loadingCount(), 0);
    EXPECT_EQ(ZRMStatusManager::sharedManager()->getKP(), 77);
    EXPECT_EQ(ZRMToolManager::sharedManager()->getToolSelfCount(), 1);
}

TEST_F(ServerCall, EveryFailureOffersARetryOfTheSameRequest) {
    // An answer in readable JSON that isn't accepted, even with an unknown status, is a refusal. A
    // bad HTTP status, a body that isn't JSON or a dropped connection is an error.
    const std::pair<Answer, int> cases[] = {
        {Refused, ServerCaller::RefusalAlert},
        {{.body = R"({"status":"?"})"}, ServerCaller::RefusalAlert},
        {{.status = 503}, ServerCaller::ErrorAlert},
        {{.body = "<html>"}, ServerCaller::ErrorAlert},
        {{.fault = LoopbackHttpServer::Fault::Drop}, ServerCaller::ErrorAlert},
    };
    for (const auto& [failure, alertTag] : cases) {
        draw(failure);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->getAlertTag(), alertTag);
        EXPECT_EQ(loadingCount(), 0);

        // The server changes its mind before the button is pressed, so the retry succeeds. The
        // body "times=1" then shows that the arguments were sent again.
        answer(api::onGacha, Accepted);
        press(ZRMAlertLayer::FirstButtonTag);
        EXPECT_EQ(takeLog(), (Log{Click, "drawn"}));
        EXPECT_EQ(server.requests().back().body, "times=1");
        EXPECT_EQ(loadingCount(), 0);
        EXPECT_FALSE(alert());
    }
}

TEST_F(ServerCall, ARetryRepeatsOnlyTheStepThatFailed) {
    answer(api::getStatus, Accepted);
    answer(api::getZorumaTool, Refused);
    screen->caller.reloadStatusAndTools([this] { log.push_back("reloaded"); });
    wait(0.3f);
    answer(api::getZorumaTool, Accepted);
    press(ZRMAlertLayer::FirstButtonTag);
    EXPECT_EQ(takeLog(), (Log{Click, "reloaded"}));
    // One status request and two for the tools: the step that had succeeded isn't repeated.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(ServerCall, AMaintenanceNoticeOnlyCloses) {
    draw(Maintenance);
    EXPECT_EQ(part<Label>(alert(), ZRMAlertLayer::MessageTag)->text(), "Today\n\nScrubbing the deck");
    press(ZRMAlertLayer::FirstButtonTag);
    EXPECT_FALSE(alert());
    // A single request shows that the button closed the notice without a retry.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ServerCall, AlertsThatOfferTheTitleRestartTheGame) {
    // A refusal has retry on its first button and the title on the second, while a maintenance
    // notice leads to the title from its first button.
    for (const auto& [failure, button] :
         {std::pair{Refused, ZRMAlertLayer::SecondButtonTag}, std::pair{Maintenance, ZRMAlertLayer::FirstButtonTag}}) {
        openScreen(true);
        draw(failure);
        press(button);
        // With the wait inside press this gives the old scene 0.6 s to go, and the screen with it.
        wait(0.3f);
        EXPECT_FALSE(screen);
    }
}

TEST_F(ServerCall, TheScreenMayDealWithAProblemItself) {
    // Returning true means that the problem is dealt with and no alert opens. The status 500 below
    // isn't a refusal, so the handler returns false and the usual alert appears.
    const CallOptions options{.onProblem = [](const CallOutcome& outcome) {
        return outcome.isRefused() && outcome.answer["error"].asString() == "toolbox is full";
    }};
    draw(Refused, options);
    EXPECT_FALSE(alert());
    EXPECT_EQ(loadingCount(), 0);
    draw({.status = 500}, options);
    EXPECT_TRUE(alert());
}

TEST_F(ServerCall, TheOverlayCanBeLeftUpOrLeftAlone) {
    answer(api::getStatus, Accepted);
    // Called from the callback, keepOverlay leaves one loading caller counted after the request
    // has ended.
    screen->caller.reloadStatus([this] { screen->caller.keepOverlay(); });
    wait(0.3f);
    EXPECT_EQ(loadingCount(), 1);

    // With overlay off the call neither adds to the count nor releases the one that was kept.
    draw(Accepted, {.overlay = false});
    EXPECT_EQ(loadingCount(), 1);
}

TEST_F(ServerCall, AScreenThatIsClosedMeanwhileLastsUntilItsAnswerAndNoLonger) {
    answer(api::getStatus, Refused);
    screen->caller.reloadStatus({});
    screen->removeFromParent();
    // Drains the pool so that no autoreleased reference holds the screen; what keeps it alive now
    // is the pending request.
    drainAutoreleasePool();
    EXPECT_TRUE(screen);

    wait(0.3f);
    // The refusal arrives for a screen that has left the scene: it must neither keep the screen
    // alive nor leave the overlay counted.
    EXPECT_FALSE(screen);
    EXPECT_EQ(loadingCount(), 0);
}

} // namespace
