/*
 * Drives the game's start from launch to hub, with server answers, key files and resource files
 * chosen by the tests. A start asks about maintenance, logs in with the stored key or registers a
 * name, and then loads its data one operation after another. A typical test makes one step fail,
 * reads the tag of the title's alert, taps Retry and checks from the recorded calls which
 * operations were repeated. Launching does not wait for the hub, so a test can still set faults or
 * stored values before it lets the game run on.
 */
#include "api/ZRMAPI.h"
#include "app/SaveFiles.h"
#include "app/ZRMSceneUtil.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"
#include "engine/core/UserDefaults.h"
#include "engine/scene/Director.h"
#include "scenes/ZRMMenuScene.h"
#include "scenes/ZRMTopScene.h"
#include "tavlo/TVLPushNotification.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

using server::Fault;
using testing::ElementsAre;

namespace {

constexpr const char* Retry = "zrm_r_common_alert_button_retry";

class StartJourney : public Journey {
protected:
    // Keeps the order in which the server received the calls, repeats included, so tests can check
    // sequences as well as counts.
    std::vector<std::string> operations() {
        std::vector<std::string> names;
        for (const server::ReceivedCall& call : server().calls()) names.push_back(call.operation);
        return names;
    }

    void write(std::string_view file, std::string_view text) { ASSERT_TRUE(Files::write(gameFile(file), text)); }

    // Returns without waiting for the hub: several callers set a push key, a stored purchase or a
    // fault between the launch and the first wait.
    void launchSignedUp() {
        prepareDevice();
        signUp();
        launch();
    }

    void enterName(const std::string& name) {
        tap("EditBox");
        type(name);
        snap("name");
        tap("zrm_r_tool_btn_ok");
    }

    /// Waits for the title's alert, which must have lowered the overlay.
    int alertTag() {
        // An alert counts only once the scene change is over, so one is not read from a scene that
        // is being replaced.
        until([] { return !Director::shared().isChangingScene() && find<ZRMAlertLayer>(); }, "an alert");
        wait(0.3f);
        EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);
        return find<ZRMAlertLayer>()->getAlertTag();
    }

    // Looks for the part anywhere inside a label, so a test can check an error code without
    // repeating the whole message.
    static bool reads(std::string_view part) {
        return std::ranges::any_of(findAll<Label>(),
                                   [part](const Label* label) { return label->text().find(part) != part.npos; });
    }
};

TEST_F(StartJourney, TheFirstStartRegistersAndTheSecondFindsTheSamePlayer) {
    launch();
    until("ProgressWindow");
    wait(2);
    snap("progress");
    // The outer blanks must be dropped and the inner one kept, giving "Anne B".
    enterName("  Anne B ");
    untilHub();
    EXPECT_EQ(server().player().nickname, "Anne B");
    EXPECT_TRUE(sees("Anne B"));
    expectClientAndServerAgree();

    server().forgetCalls();
    launch();
    // Waits for either outcome, so that a repeated copy fails at the assertion below with its
    // message rather than by running out of time.
    until([] { return hub() || sees("ProgressWindow"); }, "the hub");
    ASSERT_TRUE(hub()) << "nothing is copied twice";
    untilHub();
    EXPECT_TRUE(sees("Anne B"));
    // The exact sequence of a start with a stored key. It has login.api but no regist.api; a new,
    // dropped or moved request has to be entered here.
    EXPECT_EQ(fmt::format("{}", fmt::join(operations(), " ")),
              "getMaintenance.api login.api getStatus.api getNotice.api getEventNotice.api getEventInfo.api "
              "chkCampaignEnable.api getPresent.api getTreasure.api getZorumaTreasure.api getArea.api "
              "getAreaOnline.api getStage.api getStageOnline.api getStageToolRatio.api getAreaBoss.api "
              "getStageBoss.api getStageBossToolRatio.api getAreaEvent.api getStageEvent.api "
              "getStageEventToolRatio.api getTool.api getToolLevel.api getZorumaTool.api getSmith.api getEnemy.api "
              "getEnemyTool.api getRecommendURL.api getChargingItem.api getAgreement.api getSettlement.api "
              "getSpecifiedCommercialTransactions.api");
}

TEST_F(StartJourney, ADevicesPushKeyIsRegistered) {
    launchSignedUp();
    // The key arrives while the start is still under way and must reach the server by the time the
    // hub is open.
    TVLPushNotification::setPushKey("device-7");
    untilHub();
    EXPECT_EQ(server().player().pushKey, "device-7");
}

TEST_F(StartJourney, TheBackupKeyRepairsADamagedOne) {
    prepareDevice();
    const std::string key = signUp();
    write(savefiles::LoginKeyBackup, key);
    // A key the server refuses, one too long to be a key at all, and one that a zero byte cuts short.
    for (const std::string& damaged : {std::string("barnacles"), std::string(64, 'k'), std::string(32, '\0')}) {
        write(savefiles::LoginKey, damaged);
        launch();
        untilHub();
        // The sizes 9, 64 and 32 tell in a failure message which damaged key was in use.
        EXPECT_TRUE(sees("Anne")) << damaged.size();
        // Logging in with the backup is not enough: the main file must be rewritten too, or each
        // later start would meet the damaged key again.
        EXPECT_EQ(Files::read(gameFile(savefiles::LoginKey)), key);
    }
    EXPECT_EQ(server().callCount("regist.api"), 0);
}

TEST_F(StartJourney, EmptyKeyFilesMakeANewPlayer) {
    prepareDevice();
    write(savefiles::LoginKey, "");
    write(savefiles::LoginKeyBackup, "");
    launch();
    enterName("Anne");
    untilHub();
    EXPECT_TRUE(sees("Anne"));
    // The new key has to be in both files, so that either can stand in for the other later.
    const auto key = Files::read(gameFile(savefiles::LoginKey));
    EXPECT_NE(key, "");
    EXPECT_EQ(Files::read(gameFile(savefiles::LoginKeyBackup)), key);
}

TEST_F(StartJourney, ARefusedLoginNeverRegistersAnew) {
    server().failAlways("login.api", Fault::Refused);
    launchSignedUp();
    EXPECT_EQ(alertTag(), ZRMTopSceneAlertTagRefused);
    // A refused login is tried a second time, without the language field, before the alert
    // appears. Registering instead would cut the player off from the existing account.
    EXPECT_THAT(operations(), ElementsAre("getMaintenance.api", "login.api", "login.api"));
    EXPECT_FALSE(server().calls().back().fields.contains("lang"));

    server().stopFailing();
    tap(Retry);
    untilHub();
    EXPECT_EQ(server().callCount("regist.api"), 0);
}

// The file may hold the player's key, so no new account is made over it; the retry reads it again.
TEST_F(StartJourney, AKeyFileThatCannotBeReadStopsBeforeTheLogin) {
    prepareDevice();
    // A directory in the file's place makes the path exist but impossible to read as a file,
    // unlike a missing file, which leads to registration.
    ASSERT_TRUE(std::filesystem::create_directories(gameFile(savefiles::LoginKey) + "/inside"));
    launch();
    EXPECT_EQ(alertTag(), ZRMTopSceneAlertTagCannotStart);
    EXPECT_TRUE(reads("Error(001)"));
    EXPECT_THAT(operations(), ElementsAre("getMaintenance.api"));
}

TEST_F(StartJourney, AnUnusableKeyFromTheServerIsNotStored) {
    prepareDevice();
    launch();
    // Empty, too long, and broken over two lines: the escaped backslash leaves \n in the JSON
    // text, which the parser turns into a real line break.
    for (const std::string& key : {std::string(), std::string(64, 'k'), std::string("two\\nlines")}) {
        server().answerOnce("regist.api", fmt::format(R"({{"status": "OK", "key": "{}"}})", key));
        enterName("Anne");
        EXPECT_EQ(alertTag(), ZRMTopSceneAlertTagRefused) << key;
        EXPECT_FALSE(std::filesystem::exists(gameFile(savefiles::LoginKey)));
        // Leads back to the name entry, where the next round starts.
        tap(Retry);
    }
}

TEST_F(StartJourney, TheForcedUpdateOpensTheStoreAndNeverCloses) {
    server().answerOnce("login.api", R"({"status": "NG", "error": "Please update.", "url": "https://store.test/"})");
    launchSignedUp();
    EXPECT_EQ(alertTag(), ZRMTopSceneAlertTagUpdate);
    // Pressing twice shows that the alert survives its own button: the address is opened twice,
    // and login.api is still called just once.
    for (int press = 0; press < 2; ++press) tap(ZRMAlertLayer::getButtonName(ZRMAlertButtonTypeOK));
    wait(1);
    EXPECT_THAT(game().activity().opener().opened(), ElementsAre("https://store.test/", "https://store.test/"));
    EXPECT_TRUE(sees("Please update."));
    EXPECT_EQ(server().callCount("login.api"), 1);
}

TEST_F(StartJourney, MaintenanceHoldsTheGameUntilItIsOver) {
    server().failAlways("*", Fault::Maintenance);
    launchSignedUp();
    until("message_doing_maintenance");
    EXPECT_EQ(alertTag(), ZRMTopSceneAlertTagCannotStart);
    snap("maintenance");
    server().stopFailing();
    tap(Retry);
    untilHub();
}

TEST_F(StartJourney, AFailureInMidChainEndsItAndRetryStartsAllOver) {
    launchSignedUp();
    // The first pair is spelled out to fix the element type; the bare braces after it are
    // converted to that type.
    for (const auto& [fault, tag] : {std::pair{Fault::NoConnection, ZRMTopSceneAlertTagError},
                                     {Fault::ServerError, ZRMTopSceneAlertTagError},
                                     {Fault::Garbage, ZRMTopSceneAlertTagError},
                                     {Fault::Refused, ZRMTopSceneAlertTagRefused},
                                     {Fault::UnknownStatus, ZRMTopSceneAlertTagRefused},
                                     {Fault::Maintenance, ZRMTopSceneAlertTagCannotStart}}) {
        // Forgetting the calls before each round makes the first recorded one show where this
        // start began: at the maintenance check, not at the step that failed.
        server().forgetCalls();
        server().failOnce("getTreasure.api", fault);
        EXPECT_EQ(alertTag(), tag);
        EXPECT_EQ(operations().front(), "getMaintenance.api");
        EXPECT_EQ(operations().back(), "getTreasure.api");
        if (fault == Fault::NoConnection) snap("no-connection");
        // Starts the next round; after the last one no fault is left, so the start runs through to
        // the hub.
        tap(Retry);
    }
    untilHub();
    expectClientAndServerAgree();
    // Presents are loaded just before the treasures, so six failed starts have fetched them
    // already. Adding them up would give 21 after the seventh start instead of 3.
    EXPECT_TRUE(sees("3")) << "the presents of the failed starts are not counted again";
}

TEST_F(StartJourney, NeitherAnUnreachableResourceServerNorAMissingTextStopsTheStart) {
    // A complete first start is needed so that there is an agreement text to fall back on.
    startAtHub();
    const std::string agreement = ZRMDataRetainer::getInstance()->getAgreement();
    server().failAlways("res.json", Fault::ServerError);
    server().failAlways("res_en.json", Fault::ServerError);
    server().failAlways("getAgreement.api", Fault::WrongShape);
    ZRMSceneUtil::restart();
    untilHub();
    EXPECT_EQ(ZRMDataRetainer::getInstance()->getAgreement(), agreement);
}

TEST_F(StartJourney, AFailedDownloadResumesWithTheFileThatFailed) {
    prepareDevice();
    signUp();
    const std::vector<std::string> files{"zrm_r_kp.png", "zrm_r_menu_badge.png", "zrm_r_main_line.png"};
    for (const std::string& file : files) write(file, "stale");
    // The doubled braces are fmt's escape for single ones in the JSON.
    server().answerOnce("res.json", fmt::format(R"({{"version": 2147483647, "list": [{{"n": "{}", "v": 2147483647}},
        {{"n": "{}", "v": 2147483647}}, {{"n": "{}", "v": 2147483647}}]}})",
                                                files[0], files[1], files[2]));
    server().failOnce(files[1], Fault::NoConnection);
    launch();
    EXPECT_EQ(alertTag(), ZRMTopSceneAlertTagResume);
    EXPECT_FALSE(sees("ProgressWindow"));
    snap("resume");

    server().failAlways(files[0], Fault::NoConnection); // it has arrived, and is not asked for again
    server().failOnce(files[2], Fault::ServerError);
    tap(Retry);
    // alertTag takes whichever alert is up, so the one just answered needs time to go before the
    // next is read.
    wait(1);
    EXPECT_EQ(alertTag(), ZRMTopSceneAlertTagResume);
    tap(Retry);
    untilHub();
    for (const std::string& file : files) EXPECT_NE(Files::read(gameFile(file)), "stale") << file;
    // A single maintenance check shows that both retries went on with the download instead of
    // starting all over.
    EXPECT_EQ(server().callCount("getMaintenance.api"), 1);
}

TEST_F(StartJourney, ABrokenManifestRestartsTheGame) {
    server().failOnce("res.json", Fault::Garbage);
    launchSignedUp();
    EXPECT_EQ(alertTag(), ZRMTopSceneAlertTagError);
    EXPECT_TRUE(sees(localized("message_resource_error")));
    tap(Retry);
    untilHub();
    // Unlike a failed file, an unreadable manifest leaves no list to resume, so the retry goes
    // back to the first request.
    EXPECT_EQ(server().callCount("getMaintenance.api"), 2);
}

TEST_F(StartJourney, ARefusedPendingPurchaseIsKeptAndTheHubOpens) {
    launchSignedUp();
    UserDefaults::setString("gplay_purchase_data", "forged");
    untilHub();
    EXPECT_EQ(server().callCount("onChargingSelection.api"), 1);
    // The refused record stays for a later start to report; dropping it could cost the player a
    // paid purchase.
    EXPECT_EQ(UserDefaults::getString("gplay_purchase_data"), "forged");
}

TEST_F(StartJourney, ThePushQuestionStoresItsAnswerAndGoesOnToTheLogin) {
    // The failure serves to halt the start at the title. The alert is then taken away by hand and
    // the push question opened in its place.
    server().failOnce("getMaintenance.api", Fault::NoConnection);
    launchSignedUp();
    alertTag();
    find<ZRMAlertLayer>()->removeFromParent();
    find<ZRMTopScene>()->showPermitPush();
    tap("zrm_r_btn_on_off");
    tap("zrm_r_tool_btn_ok");
    untilHub();
    EXPECT_EQ(ZRMDataRetainer::getInstance()->getPushPermission(), ZRMDataRetainer::PushOn);
}

} // namespace
