/*
 * Checks that a help book appears the first time its screen is reached, holds up what comes after
 * it and then stays away. What has been read is kept with the saved settings, so tests delete that
 * file to make the help due again, then page through with readHelp, whose return value is the
 * number of pages.
 */
#include "api/ZRMAPI.h"
#include "app/SaveFiles.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "scenes/ZRMMenuScene.h"
#include "tests/support/BattleJourney.h"

#include <filesystem>

namespace {

class HelpJourney : public BattleJourney {
protected:
    /// At the hub, with only the outline read.
    void startUnread() {
        startAtHub([this] { std::filesystem::remove(gameFile(savefiles::Settings)); });
    }
};

TEST_F(HelpJourney, TheFirstStartShowsTheOutlineThenTheNoticesThenTheBonus) {
    // The start itself is under test, so it is played step by step instead of through startAtHub,
    // with the settings deleted before the launch.
    prepareDevice();
    std::filesystem::remove(gameFile(savefiles::Settings));
    signUp();
    launch();

    until("ZRMHelpPlayLayer");
    EXPECT_FALSE(sees("ZRMEventNoticeLayer") || sees("ZRMAlertLayer"));
    EXPECT_FALSE(sees("arrow_left") || sees("zrm_r_common_btn_close"));
    EXPECT_EQ(readHelp(), 7);

    until("ZRMEventNoticeLayer");
    EXPECT_FALSE(sees("ZRMAlertLayer"));
    closeNotices();
    until("message_loginbonus_title");

    launch();
    until("ZRMEventNoticeLayer");
    EXPECT_FALSE(sees("ZRMHelpPlayLayer"));
}

TEST_F(HelpJourney, TheReadyScreenAndTheToolBoxExplainThemselvesOnce) {
    startUnread();
    openTab(ZRMMenuTypeReady);
    EXPECT_EQ(readHelp(), 3);
    openTab(ZRMMenuTypeTools);
    EXPECT_EQ(readHelp(), 2);

    startAtHub();
    for (const ZRMMenuType tab : {ZRMMenuTypeReady, ZRMMenuTypeTools}) {
        openTab(tab);
        EXPECT_FALSE(sees("ZRMHelpPlayLayer"));
    }
}

TEST_F(HelpJourney, TheFirstBattleWaitsForItsHelp) {
    startUnread();
    challengeStage(FirstStage);
    until("ZRMHelpPlayLayer");
    wait(6);
    // A null player means that nobody's turn has begun; the help holds the battle back.
    EXPECT_FALSE(battle().getPlayerTurn());

    EXPECT_EQ(readHelp(), 5);
    until([] { return battle().getPlayerTurn() != nullptr; }, "the first turn", 5);
    EXPECT_FALSE(isHelpDue(ZRMHelpPlayType::Battle));
}

TEST_F(HelpJourney, ABossBattleStartsWithoutHelp) {
    startUnread();
    startBattle(KrakenStage);
    // The boss battle must not use up the help, which is still owed to the first ordinary one.
    EXPECT_TRUE(isHelpDue(ZRMHelpPlayType::Battle));
}

TEST_F(HelpJourney, TheFirstOnlineBattleJoinsItsRoomAfterTheHelp) {
    startUnread();
    openStage(OnlineStage);
    until("ZRMHelpPlayLayer");
    wait(20);
    EXPECT_TRUE(server().calls().empty());

    EXPECT_EQ(readHelp(), 4);
    until("ZRMBattleScene");
    EXPECT_FALSE(sees("ZRMHelpPlayLayer"));
}

TEST_F(HelpJourney, ADamagedPageLeavesTheBookReadable) {
    startUnread();
    ASSERT_TRUE(Files::write(gameFile(localized("zrm_r_tutorial_tool_01")), "no picture"));
    Files::setSearchPaths({gameFile("")});
    // The damaged picture may be reported as a problem, which this handler lets pass. The former
    // one is put back at the end so that later tests stay strict.
    const ProblemHandler strict = setProblemHandler([](const std::string&) {});

    openTab(ZRMMenuTypeTools);
    tap("arrow_right");
    tap("zrm_r_common_btn_close");
    untilGone("ZRMHelpPlayLayer");
    setProblemHandler(strict);
}

} // namespace
