/*
 * Exercises the hub's tabs and bars, the login bonus, the stamina countdown and the alerts for
 * failed calls. Tests set up a scripted server, let the scene run and compare what the status bar
 * and the alerts show with the server's state and its count of calls. Time has two sides here, the
 * server's and the client's Clock, and a test that wants both to agree must advance both. Faults
 * and answers are queued before the action that triggers the call.
 */
#include "api/ZRMAPI.h"
#include "app/ZRMSceneUtil.h"
#include "data/ZRMDataRetainer.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCentre.h"
#include "scenes/ZRMMenuScene.h"
#include "scenes/hub/ZRMMenuStatusLayer.h"
#include "tests/support/Journey.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"

#include <fmt/format.h>

using namespace std::chrono_literals;
using server::Fault;

namespace {

constexpr const char* Poll = "onStaminaRemain.api";

class HubJourney : public Journey {
protected:
    static std::string shown(ZRMMenuStatusLayer::Tag tag) { return hub()->statusBar()->childByTag(tag)->debugName(); }
    static int loadingCount() { return ZRMAPI::sharedInstance()->getLoadingCount(); }
    void press(ZRMAlertButtonType button) { tap(ZRMAlertLayer::getButtonName(button)); }

    /// The hub, with 3 stamina and the next point two seconds away.
    void startBeforeAPoint() {
        startAtHub([this] { server().setStamina(3); });
        // Skips all but two seconds of the countdown: with 180 left, both clocks move on by 178.
        // Moving just one would leave server and client at odds over when the point is due.
        const std::chrono::seconds skipped(ZRMStatusManager::sharedManager()->gettimeRemain() - 2);
        server().advanceTime(skipped);
        Clock::advance(static_cast<double>(skipped.count()));
    }

    ZRMMenuScene::Alert alertKind() {
        until("ZRMAlertLayer");
        wait(0.5f);
        // The hub tags its alerts with its own enum, so the tag tells why the alert came up.
        return static_cast<ZRMMenuScene::Alert>(find<ZRMAlertLayer>()->getAlertTag());
    }
};

TEST_F(HubJourney, EachTabLightsUpAndTheCurrentOneDoesNothing) {
    startAtHub([this] { server().setExp(170); });
    snap("hub");
    // The map comes last because the hub opens on it, so each step is a real change of tab.
    for (const auto& [type, name] : {std::pair{ZRMMenuTypeReady, "ready"},
                                     {ZRMMenuTypeTools, "tool"},
                                     {ZRMMenuTypeGacha, "gacha"},
                                     {ZRMMenuTypeTreasure, "treasure"},
                                     {ZRMMenuTypeOther, "other"},
                                     {ZRMMenuTypeMap, "map"}}) {
        const ZRMMenuType left = ZRMMenuManager::sharedManager()->getNowMenuType();
        openTab(type);
        EXPECT_EQ(ZRMMenuManager::sharedManager()->getPrevMenuType(), left);
        tap(fmt::format("zrm_r_main_menu_{}_on_f2p", name));
        EXPECT_FALSE(hub()->childByTag(ZRMMenuScene::FadeTag));
    }
    EXPECT_EQ(server().callCount("*"), 0);
}

// No tab builds the slide button, but a bar that reports it is obeyed: both bars slide aside and come back.
TEST_F(HubJourney, TheSlideToggleMovesBothBarsAsideAndBack) {
    startAtHub();
    const float tabs = hub()->tabBar()->width();
    const float right = hub()->width();
    // The two bars take turns. With a hub 320 wide and tabs 300 wide, the first toggle puts the
    // status bar at -280 and the tabs at 20, the second puts them at 0 and 300, where 20 of the
    // tabs stay in view.
    for (const auto& [status, tab] : {std::pair{20 - tabs, right - tabs}, {0.0f, right - 20}}) {
        hub()->onMenuSlide();
        wait(0.3f);
        EXPECT_EQ(hub()->statusBar()->position().x, status);
        EXPECT_EQ(hub()->tabBar()->position().x, tab);
    }
}

// A tool row that reports to the hub itself opens its tool's details for any event.
TEST_F(HubJourney, AToolRowThatReportsToTheHubOpensItsTool) {
    startAtHub();
    ZRMToolData* tool = ZRMToolManager::sharedManager()->getSelfToolDataAtIndex(0);
    ZRMToolsDetailCellLayerDelegate* listener = hub();
    listener->onEventToolsDetailCell(ZRMToolsDetailCellLayer::create(tool), ZRMToolsDetailCellEventType::Close);
    until("ZRMToolsDetailLayer");
    EXPECT_EQ(hub()->child<ZRMToolsDetailLayer>(ZRMMenuScene::ToolDetailTag)->getToolsData(), tool);
    tap("zrm_r_common_btn_close.png");
    untilGone("ZRMToolsDetailLayer");
}

TEST_F(HubJourney, TheLoginBonusComesOnceADay) {
    startAtHub();
    server().advanceTime(24h);
    server().answerOnce("getNotice.api", R"({"status": "OK"})");
    server().answerOnce("getEventNotice.api", R"({"status": "OK"})");
    // Read before the launch, since the login itself pays the bonus; the difference is the amount
    // the text must name.
    const std::int64_t kp = server().player().kp;
    launch();
    until("message_loginbonus_title");
    wait(0.5f);
    snap("login-bonus");
    const std::string text = findAll<Label>().back()->text();
    EXPECT_NE(text.find(std::to_string(server().player().kp - kp)), text.npos) << text;
    if (TVLLocalizedString::isLanguageEnglish()) {
        EXPECT_TRUE(text.starts_with("Total logins: 2 days\nIn a row: 2 days\nYou got ")) << text;
    }
    untilHub();
    expectClientAndServerAgree();

    ZRMSceneUtil::changeScene(ZRMMenuScene::scene()); // as after a battle
    wait(1);
    EXPECT_FALSE(sees("ZRMAlertLayer"));
}

TEST_F(HubJourney, ANewDateAsksForANewLogin) {
    startAtHub();
    ZRMDataRetainer::getInstance()->setreLogin(true);
    ZRMSceneUtil::changeScene(ZRMMenuScene::scene());
    EXPECT_EQ(alertKind(), ZRMMenuScene::ReLoginAlert);
    press(ZRMAlertButtonTypeOK);
    untilHub();
    EXPECT_EQ(server().callCount("login.api"), 1);
    EXPECT_FALSE(sees("ZRMAlertLayer"));
}

TEST_F(HubJourney, StaminaCountsDownAndTheServerGrantsThePoint) {
    startBeforeAPoint();
    until([] { return shown(ZRMMenuStatusLayer::StaminaTime) == "0:01"; }, "the last second");
    EXPECT_EQ(server().callCount(Poll), 0);
    until([] { return shown(ZRMMenuStatusLayer::Stamina) == "4"; }, "the point", 4);
    until([] { return shown(ZRMMenuStatusLayer::StaminaTime) == "2:55"; }, "the next countdown", 7);
    // A second poll is in order: one that comes back without the point is followed by another.
    EXPECT_LE(server().callCount(Poll), 2);
    expectClientAndServerAgree();
}

TEST_F(HubJourney, APointThatTheServerWithholdsIsGrantedByTheHub) {
    startBeforeAPoint();
    // Three polls come back without the point, after which the hub grants it itself and asks no
    // fourth time. The staminamax of 2 in these answers doesn't hold the stamina below 4.
    for (int poll = 0; poll < 3; ++poll) server().answerOnce(Poll, R"({"status": "OK", "result": 0, "staminamax": 2})");
    until([] { return shown(ZRMMenuStatusLayer::Stamina) == "4"; }, "the point", 8);
    EXPECT_EQ(shown(ZRMMenuStatusLayer::StaminaTime), "3:00");
    wait(3.5f);
    // Times of the form m:ss compare correctly as text as long as the minutes have one digit.
    EXPECT_LT(shown(ZRMMenuStatusLayer::StaminaTime), "2:59");
    EXPECT_EQ(server().callCount(Poll), 3);
}

TEST_F(HubJourney, AFailingPollStopsAtOneAlertAndItsRetryRaisesNoOverlay) {
    startBeforeAPoint();
    // The polls meet these in order: no point yet, an unknown status, then no connection. Only the
    // last raises an alert, and polling rests until its Retry.
    server().answerOnce(Poll, R"({"status": "OK", "result": 0, "staminamax": 30})");
    server().failOnce(Poll, Fault::UnknownStatus);
    server().failAlways(Poll, Fault::NoConnection);
    EXPECT_EQ(alertKind(), ZRMMenuScene::NoConnectionAlert);
    wait(5);
    snap("poll-failed");
    EXPECT_EQ(findAll<ZRMAlertLayer>().size(), 1);
    EXPECT_EQ(server().callCount(Poll), 3);

    server().stopFailing();
    press(ZRMAlertButtonTypeRetry);
    wait(1);
    EXPECT_EQ(loadingCount(), 0);
    EXPECT_EQ(shown(ZRMMenuStatusLayer::Stamina), "4");
}

TEST_F(HubJourney, AReloadedStatusWakesACountdownThatHadEnded) {
    startAtHub();
    // An hour is worth 20 points of 180 seconds. Both clocks move, then the server alone drops to
    // 3, which the client learns only when the status is reloaded after the extension.
    server().advanceTime(1h);
    Clock::advance(3600);
    server().setStamina(3); // spent on another device
    hub()->onToolExtend();
    until("message_alert_complete");
    EXPECT_EQ(shown(ZRMMenuStatusLayer::Stamina), "3");
    const std::string time = shown(ZRMMenuStatusLayer::StaminaTime);
    wait(3);
    EXPECT_LT(shown(ZRMMenuStatusLayer::StaminaTime), time);
    EXPECT_EQ(server().callCount(Poll), 0);
}

TEST_F(HubJourney, TheStaminaOnShowOutlastsARestartsFade) {
    startAtHub([this] { server().setStamina(3); });
    // The reference keeps the old bar alive across the restart, when hub() may no longer lead to
    // it.
    const Ref bar(hub()->statusBar());
    const std::string time = shown(ZRMMenuStatusLayer::StaminaTime);
    // Lines up with a step of the countdown; 0.9 seconds later the next step is about 0.1 away, so
    // it falls within the 0.2 waited after the restart.
    until([&] { return shown(ZRMMenuStatusLayer::StaminaTime) != time; }, "a step of the countdown");
    wait(0.9f);
    ZRMSceneUtil::restart();
    wait(0.2f);
    EXPECT_EQ(bar->childByTag(ZRMMenuStatusLayer::Stamina)->debugName(), "3");
}

TEST_F(HubJourney, TheStaminaNotificationFollowsThePermission) {
    startAtHub([this] { server().setStamina(3); });
    const auto& pending = game().activity().notifier().pending();
    const auto permit = [](int permission) {
        ZRMDataRetainer::getInstance()->setPushPermission(permission);
        NotificationCentre::post("pushcancel");
    };
    EXPECT_TRUE(pending.empty());

    permit(ZRMDataRetainer::PushOn);
    const ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    // The next point, the fourth, comes after gettimeRemain and each later one after 180 more.
    // With a maximum of 30 and 100 seconds remaining that is 26 * 180 + 100 = 4780 seconds.
    EXPECT_EQ(pending.at(0).due - Clock::now(), (status->getstaminaMax() - 4) * 180 + status->gettimeRemain());

    permit(ZRMDataRetainer::PushOff);
    wait(11);
    EXPECT_TRUE(pending.empty());
}

TEST_F(HubJourney, ARefusedBoxExtensionIsShownAsRefusedAndLoadsNothing) {
    startAtHub();
    const int size = server().player().toolMax;
    for (const char* operation : {"onToolExtend.api", "getStatus.api"}) server().failOnce(operation, Fault::Refused);
    hub()->onToolExtend();
    // The first refusal is the extension's, the second the status reload's. By then the server's
    // box has grown, but the client keeps the old size until it has read the new status, and
    // reports no success before that.
    for (int refusal = 0; refusal < 2; ++refusal) {
        wait(1);
        EXPECT_FALSE(sees("message_alert_complete"));
        EXPECT_EQ(ZRMStatusManager::sharedManager()->gettoolmax(), size);
        press(ZRMAlertButtonTypeRetry);
    }
    until("message_alert_complete");
    wait(1);
    snap("box-extended");
    EXPECT_GT(server().player().toolMax, size);
    EXPECT_EQ(shown(ZRMMenuStatusLayer::MagicKnives), std::to_string(server().player().knives));
    EXPECT_EQ(loadingCount(), 0);
    expectClientAndServerAgree();
}

TEST_F(HubJourney, ABrokenAnswerOrMaintenanceLeadsBackToTheTitle) {
    startAtHub();
    server().failOnce("onToolExtend.api", Fault::Garbage);
    hub()->onToolExtend();
    EXPECT_EQ(alertKind(), ZRMMenuScene::ServerErrorAlert);
    EXPECT_TRUE(sees(TVLLocalizedString::fillStringForKey("message_network_error", 500300)));
    press(ZRMAlertButtonTypeOK);
    untilHub();

    server().failOnce("onToolExtend.api", Fault::Maintenance);
    hub()->onToolExtend();
    EXPECT_EQ(alertKind(), ZRMMenuScene::MaintenanceAlert);
    press(ZRMAlertButtonTypeTitle);
    untilHub();
    // One login for each way back to the title.
    EXPECT_EQ(server().callCount("login.api"), 2);
}

} // namespace
