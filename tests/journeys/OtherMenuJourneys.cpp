/*
 * Walks through the menu behind the last tab, and through the operator menu, by touch: presents,
 * campaign codes, renaming, mails, knife counts, texts and web pages. Each fixture brings the game
 * to the hub and opens its menu; tests then make the server fail or answer specially right before
 * the tap that sends the request. Most outcomes are read from the screen and then compared with
 * the server's own player. Alerts are answered through answerAlert, which waits until that very
 * alert is gone, so that one following at once can be handled next.
 */
#include "api/BuildSettings.h"
#include "api/ZRMAPI.h"
#include "app/ui/ListView.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMPresentManager.h"
#include "data/ZRMStatusManager.h"
#include "menus/operator/ZRMOperaterLayer.h"
#include "menus/other/ZRMOtherLayer.h"
#include "scenes/ZRMMenuButton.h"
#include "scenes/ZRMMenuScene.h"
#include "scenes/hub/ZRMMenuStatusLayer.h"
#include "tavlo/TVLPushNotification.h"
#include "tavlo/TVLStringUtil.h"
#include "tests/support/Journey.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/OtherMenuSteps.h"

using server::Fault;

namespace {

using Menu = ZRMOtherMenuLayer;
using Entry = Menu::Entry;

constexpr const char* Receive = "zrm_r_menu_operate_present_revice";
constexpr const char* ReceiveAll = "zrm_r_menu_operate_present_revice_all";
constexpr const char* Return = "zrm_r_common_btn_return";
constexpr const char* Close = "zrm_r_common_btn_close.png";
// A new player finds this many presents, which the badge, the rows and the server's list must all
// agree on at first.
constexpr int WelcomePresents = 3;

class OtherJourney : public Journey {
protected:
    OtherJourney() = default;
    explicit OtherJourney(const desktop::Options& options) : Journey(options, 1) {}

    // The given function prepares the server before the hub appears, so the first status the
    // client loads already includes its changes.
    void start(const std::function<void()>& arrange = {}) {
        startAtHub(arrange);
        openTab(ZRMMenuTypeOther);
    }

    void choose(Entry entry) { chooseEntry(*this, entry); }
    void enter(const std::string& text) { enterText(*this, text); }

    /// Waits for that alert, with no overlay in the way, and taps its button.
    void answerAlert(int alertTag, ZRMAlertButtonType type = ZRMAlertButtonTypeOK) {
        until("ZRMAlertLayer");
        wait(0.6f);
        // The reference keeps the alert alive after it leaves the scene, so its parent can still
        // be asked for below.
        const Ref<ZRMAlertLayer> alert = find<ZRMAlertLayer>();
        EXPECT_EQ(alert->getAlertTag(), alertTag);
        // An alert must not come up while a request still shows its loading overlay.
        EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);
        // Alerts with a Close button keep it at the end of a long scrolling text, so the last
        // child is brought into view before the tap.
        if (type == ZRMAlertButtonTypeClose) scrollListTo(*this, find<ListView>()->m_pView->children().back().get());
        tap(ZRMAlertLayer::getButtonName(type));
        // This watches the one alert and not the name, because another alert may take its place at
        // once.
        until([&] { return !alert->parent(); }, "the alert to go");
        wait(0.6f);
    }

    void tapAndSettle(const std::string& name) {
        tap(name);
        wait(1);
    }

    static std::vector<ZRMPresentCellLayer*> rows() { return findAll<ZRMPresentCellLayer>(); }
    static int presentCount() { return ZRMPresentManager::sharedManager()->getPresentCount(); }
    // A hidden bar lies wholly below the window's lower edge, where y is 0, so its top tells
    // whether it is in sight.
    static bool showsTabBar() { return hub()->tabBar()->worldFrame().top() > 0; }
    // Texts are joined depth first, a node's own before its children's and with nothing in
    // between. A level mark "3" beside the label "Sword LV 3" reads as "3Sword LV 3".
    static std::string textOf(const Node* node) {
        std::string text;
        if (const auto* label = dynamic_cast<const Label*>(node)) text = label->text();
        if (const auto* digits = dynamic_cast<const AtlasLabel*>(node)) text = digits->text();
        for (const auto& child : node->children()) text += textOf(child.get());
        return text;
    }
    const std::vector<std::string>& opened() { return game().activity().opener().opened(); }

    /// From the top of the hidden tab bar to 10 points under the status bar, give or take the rounding to pixels.
    static void expectPageUnderTheStatusBar() {
        const Rect page = find<WebView>()->worldFrame();
        EXPECT_NEAR(page.y, layout::BottomBar.height, 1);
        EXPECT_NEAR(page.top(), hub()->statusBar()->worldFrame().y - 10, 1);
    }
};

// Presents

TEST_F(OtherJourney, PresentsAreReceivedOneByOneAndThenAllAtOnce) {
    start();
    snap("menu");
    EXPECT_EQ(textOf(buttonOfEntry(Entry::Present)), "3");
    choose(Entry::Present);
    snap("presents");
    // The later counts build on these three rows, so the test stops here if they are not there.
    ASSERT_EQ(rows().size(), WelcomePresents);

    tapAndSettle(Receive);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(server().player().presents.size(), 2);
    // The badge is the only text in the whole tab bar, so its number can be compared with
    // everything the bar says.
    EXPECT_EQ(textOf(hub()->tabBar()), "2");
    expectClientAndServerAgree();

    tapAndSettle(ReceiveAll);
    snap("presents-empty");
    EXPECT_TRUE(server().player().presents.empty());
    EXPECT_FALSE(sees(Receive) || sees(ReceiveAll));
    EXPECT_EQ(textOf(hub()->tabBar()), "");
    expectClientAndServerAgree();

    tapAndSettle(Return);
    snap("menu-back");
    choose(Entry::Present);
    // With no presents left, the entry must not open an empty list.
    EXPECT_FALSE(sees("ZRMOperaterPresentListLayer"));
}

TEST_F(OtherJourney, AFullToolBoxRefusesThePresentsAndChangesNothing) {
    // The limit is set to the number of tools already owned, so not one more fits.
    start([this] { server().setToolMax(static_cast<int>(server().player().tools.size())); });
    choose(Entry::Present);
    // This is a copy, so the comparison at the end covers every part of the player that equality
    // looks at.
    const server::PlayerState before = server().player();
    tapAndSettle(ReceiveAll);
    tapAndSettle(ReceiveAll); // it lies above the alert
    // The second tap reaches the button although an alert is up, and it must not stack another one
    // on top.
    EXPECT_EQ(findAll<ZRMAlertLayer>().size(), 1u);
    snap("presents-box-full");
    answerAlert(ZRMOperaterPresentListLayer::BoxFullAlert);
    EXPECT_EQ(rows().size(), WelcomePresents);
    EXPECT_EQ(server().player(), before);
}

TEST_F(OtherJourney, MaintenanceDuringTheReloadStillTakesTheReceivedRowOffTheList) {
    start();
    choose(Entry::Present);
    // Receiving itself succeeds and only the status request after it fails. The row and the badge
    // must follow the present that was received, not wait for the reload.
    server().failOnce("getStatus.api", Fault::Maintenance);
    tap(Receive);
    answerAlert(ServerCaller::MaintenanceAlert, ZRMAlertButtonTypeRetry);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(textOf(hub()->tabBar()), "2");
}

TEST_F(OtherJourney, ALongListOfPresentsFillsATallWindowFromItsFirstRowToItsLast) {
    constexpr int Count = 20;
    options().size = {720, 1600};
    start([this] {
        // Starting at 3, the loop grants 17 more, which makes 20 with the presents that were there
        // from the start.
        for (int i = WelcomePresents; i < Count; ++i) server().grantPresent({.kp = 100 * i});
    });
    choose(Entry::Present);
    snap("presents-long");

    const Rect window = find<ListView>()->worldFrame();
    const auto rowAt = [](float y) {
        for (ZRMPresentCellLayer* row : rows()) {
            if (row->worldFrame().contains({160, y})) return row->getIndex();
        }
        // No row has this index, so a gap at that height fails the comparison instead of passing
        // as the first row.
        return -1;
    };
    drag(window.centre(), window.centre() + Vec2{0, 12});
    EXPECT_EQ(rowAt(window.top() - 20), 0);
    // Each drag runs almost the height of the list, from its lower edge to its upper one. Four of
    // them must reach the end of 20 rows.
    for (int i = 0; i < 4; ++i) drag({20, window.y + 10}, {20, window.top() - 10});
    wait(1);
    // The last row must be at the very bottom, with index 19 because counting starts at 0. From
    // there the arrows may point up but not further down.
    EXPECT_EQ(rowAt(window.y + 20), Count - 1);
    EXPECT_TRUE(sees("zrm_r_common_scrolling_up.png"));
    EXPECT_FALSE(sees("zrm_r_common_scrolling_down.png"));
}

TEST_F(OtherJourney, ARowNamesAToolWithItsLevelOnlyIfItHasOne) {
    start();
    const auto textFor = [](int tool) {
        // The row is built directly from a tool of level 3, without a present on the server, so
        // tools that no present holds can be tried too.
        return textOf(ZRMPresentCellLayer::create(ZRMPresentedTool::create(ZRMToolData::create(tool, 3)), nullptr));
    };
    const auto name = [](int tool) { return ZRMToolManager::sharedManager()->getMasterData(tool)->name; };
    constexpr int Daggers = 1, Bread = 4, Unknown = 9999;
    // The leading "3" comes from the level digits over the picture, and the rest from the label.
    // Bread has no level and shows its bare name, and a tool without master data gives an empty
    // row.
    EXPECT_EQ(textFor(Daggers), "3" + name(Daggers) + " LV 3");
    EXPECT_EQ(textFor(Bread), name(Bread));
    EXPECT_EQ(textFor(Unknown), "");
}

TEST_F(OtherJourney, ATintedRowGreysItsPicturesButKeepsItsTextAndButtonWhite) {
    start();
    constexpr int Daggers = 1;
    constexpr Color Grey{166, 166, 166};
    // The row is never added to a scene, so this reference is what holds it.
    const Ref row = ZRMPresentCellLayer::create(ZRMPresentedTool::create(ZRMToolData::create(Daggers, 3)), nullptr);
    row->changeColor(Grey);
    // Background, picture, frame, level mark and level; then the text and the receive button.
    std::vector<std::pair<int, bool>> tinted;
    // Tags and tints are gathered in drawing order, so the comparison checks the order of the
    // parts as well.
    for (const auto& part : row->children()) tinted.emplace_back(part->tag(), part->color() == Grey);
    const auto* button = dynamic_cast<TVLButtonView*>(row->childByTag(17));
    ASSERT_TRUE(button);
    // The picture inside the button is checked separately, since the view's own colour says
    // nothing about its sprite.
    EXPECT_EQ(button->getSprite()->color(), Color::White);
    EXPECT_EQ(tinted, (std::vector<std::pair<int, bool>>{
                          {11, true}, {12, true}, {13, true}, {14, true}, {15, true}, {16, false}, {17, false}}));

    // A new background takes the old one's place and gives the row its size.
    row->setBackground("zrm_r_menu_operate_present_kp.png");
    EXPECT_EQ(row->size(), pictureSize("zrm_r_menu_operate_present_kp.png"));
    // The count stays the same, so the new background replaced the old one instead of joining it.
    // It also starts out white, without the earlier tint.
    EXPECT_EQ(row->children().size(), tinted.size());
    EXPECT_EQ(row->childByTag(11)->color(), Color::White);
}

// The dialogs

TEST_F(OtherJourney, ACampaignCodeFillsTheEmptyPresentBoxAndOpensItsEntry) {
    start();
    choose(Entry::Present);
    // The box has to be emptied first, so that the campaign's present is the one that opens the
    // entry again.
    tapAndSettle(ReceiveAll);
    tapAndSettle(Return);

    choose(Entry::Campaign);
    snap("campaign");
    enter("   ");
    // Blank input must be caught in the client, before any request is made.
    EXPECT_EQ(server().callCount("onCampaignCodeInput.api"), 0);
    enter("WRONG");
    snap("campaign-refused");
    answerAlert(Menu::CampaignRefusedAlert);
    EXPECT_FALSE(sees("ZRMCampaignCodeEnterLayer"));

    choose(Entry::Campaign);
    // The code is accepted, but the list of presents can't be fetched at first. The thanks must
    // still follow once that alert has been answered.
    server().failOnce("getPresent.api", Fault::NoConnection);
    // The spaces around the code must not keep it from being recognised.
    enter("  YOHOHO ");
    answerAlert(ServerCaller::ErrorAlert, ZRMAlertButtonTypeRetry);
    snap("campaign-accepted");
    EXPECT_TRUE(sees(TVLStringUtil::fill(localized("message_campaign_thanks_knife"), 5)));
    answerAlert(Menu::CampaignAcceptedAlert);
    EXPECT_EQ(textOf(hub()->tabBar()), "1");

    // The count is taken after the code was accepted, so the five knives are shown to come with
    // the present and not with the code itself.
    const int knives = server().player().knives;
    choose(Entry::Present);
    tapAndSettle(Receive);
    EXPECT_EQ(ZRMStatusManager::sharedManager()->getMagicKnifeCount(), knives + 5);

    tapAndSettle(Return);
    choose(Entry::Campaign);
    // With nothing typed, OK simply closes the dialog.
    tap("zrm_r_tool_btn_ok");
    untilGone("ZRMCampaignCodeEnterLayer");
}

TEST_F(OtherJourney, AJapaneseNicknameIsKeptAndARefusedOneIsNot) {
    start();
    choose(Entry::Rename);
    snap("rename");
    // A name outside ASCII has to survive the way to the server and back onto the screen
    // unchanged.
    enter("海賊アン");
    EXPECT_EQ(server().player().nickname, "海賊アン");
    EXPECT_TRUE(sees("海賊アン"));

    server().failOnce("onZorumaNickNameChange.api", Fault::Maintenance);
    choose(Entry::Rename);
    enter("Mary");
    answerAlert(ServerCaller::MaintenanceAlert, ZRMAlertButtonTypeRetry);
    choose(Entry::Rename);
    // The field is filled with the name in force, so this shows that the failed one was not kept
    // in the client.
    EXPECT_EQ(find<ZRMNameLayer>()->getName(), "海賊アン");
}

TEST_F(OtherJourney, ARefusedNameIsSaidOnceAndTheOldOneStays) {
    start();
    const std::string before = server().player().nickname;
    // Every try is refused, not just the first, so a repeated request could not succeed unnoticed.
    // The call count then shows that there was no second one.
    server().failAlways("onZorumaNickNameChange.api", Fault::Refused);
    choose(Entry::Rename);
    enter("Mary");
    snap("rename-refused");
    EXPECT_TRUE(sees(localized("message_name_refused")));
    answerAlert(Menu::NameRefusedAlert);
    EXPECT_FALSE(sees("ZRMAlertLayer"));
    EXPECT_EQ(server().callCount("onZorumaNickNameChange.api"), 1);
    EXPECT_EQ(ZRMStatusManager::sharedManager()->getName(), before);
    server().stopFailing();
    choose(Entry::Rename);
    enter("Mary");
    EXPECT_EQ(server().player().nickname, "Mary");
}

TEST_F(OtherJourney, AnInquiryOpensAMailEvenWhenTheServerRefuses) {
    start();
    // The first mail takes its address and text from this answer. The second request is refused,
    // and the mail must fall back on the address built into the settings, without an alert.
    server().answerOnce("getContactInfo.api",
                        R"({"status":"OK","toaddress":"a@b.example","subject":"Hi","body":"Yo"})");
    choose(Entry::Inquiry);
    server().failOnce("getContactInfo.api", Fault::Refused);
    choose(Entry::Inquiry);
    ASSERT_EQ(opened().size(), 2);
    EXPECT_TRUE(opened()[0].starts_with("mailto:a@b.example") && opened()[0].ends_with("Yo")) << opened()[0];
    EXPECT_TRUE(opened()[1].starts_with("mailto:" + BuildSettings::current().inquiryAddress)) << opened()[1];
    EXPECT_FALSE(sees("ZRMAlertLayer"));
}

TEST_F(OtherJourney, ARefusedKnifeBreakdownShowsTheRefusalAndThenTheCounts) {
    start([this] { server().setKnives(7); });
    server().failOnce("getKnifeDetail.api", Fault::Refused);
    choose(Entry::KnifeDetail);
    answerAlert(ServerCaller::RefusalAlert, ZRMAlertButtonTypeRetry);
    snap("knife-breakdown");
    // The refusal leaves no breakdown to show, so the text falls back on the known total: all 7
    // knives count as free and 0 as bought.
    EXPECT_NE(textOf(find<ZRMAlertLayer>()).find(TVLStringUtil::fill(localized("message_knife_breakdown"), 7, 0)),
              std::string::npos);
    answerAlert(Menu::BreakdownAlert);
}

// Pages and texts

TEST_F(OtherJourney, TheCreditsLeadToTheCompaniesAndEveryTextCanBeReadAfterwards) {
    start();
    choose(Entry::Credit);
    snap("credits");
    EXPECT_TRUE(sees("Ver  1.3.12"));
    EXPECT_TRUE(sees("ID : " + ZRMStatusManager::sharedManager()->getInviteCode()));
    tap("zrm_r_other_credit_orrin.png");
    until(localized("message_visit_publisher"));
    wait(0.5f);
    snap("credits-question");
    // Cancelling must open nothing, which the list of opened addresses confirms after the second
    // logo.
    tapInDialog(localized("message_cancel"));
    wait(0.5f);
    tap("zrm_r_other_credit_wd.png");
    tapInDialog("OK");
    wait(0.5f);
    EXPECT_EQ(opened(), std::vector{BuildSettings::current().developerUrl});

    tapAndSettle(Return);
    // The menu has to be back in its resting place before more entries are chosen.
    EXPECT_EQ(find<Menu>()->position().y, 10);
    // The first pair names its type so that the list's element type can be deduced, and the others
    // follow it. These texts end in a Close button, hence the type passed to answerAlert.
    for (const auto& [entry, alert] : {std::pair{Entry::UsePolicy, Menu::UsePolicyAlert},
                                       {Entry::SettlementAct, Menu::SettlementActAlert},
                                       {Entry::CommercialTransactionsAct, Menu::CommercialTransactionsActAlert}}) {
        choose(entry);
        snap("legal-" + std::to_string(alert));
        answerAlert(alert, ZRMAlertButtonTypeClose);
    }
    snap("menu-end");

    choose(Entry::Glossary);
    until("ZRMHelpWordsLayer");
    wait(0.5f);
    snap("glossary");
    tap(Close);
    untilGone("ZRMHelpWordsLayer");
    choose(Entry::HowTo);
    until("ZRMHelpPlayLayer");
    EXPECT_GT(readHelp(), 7); // more than the outline
}

TEST_F(OtherJourney, TheWebPageHidesTheTabBarUntilItIsClosedAndGoesWithItsScreen) {
    start();
    choose(Entry::Recommend);
    // The bar goes at once, while the close button appears later, so both must be missing right
    // after the tap.
    EXPECT_FALSE(showsTabBar() || sees(Close));
    until(Close);
    wait(0.5f);
    snap("web");
    expectPageUnderTheStatusBar();
    const Ref<WebView> page = find<WebView>();
    const std::string list = textOf(page);
    const auto banners = findAll<Sprite>();
    // A banner is a sprite two levels below the page, which tells it apart from the other pictures
    // on the screen.
    const auto banner = std::ranges::find_if(banners, [&](Sprite* each) { return each->parent()->parent() == page; });
    ASSERT_NE(banner, banners.end());
    tap(*banner);
    wait(0.5f);
    snap("web-app");
    EXPECT_NE(textOf(page), list);
    // The last label in the scene is the page's way back to its list.
    tap(findAll<Label>().back());
    wait(0.5f);
    EXPECT_EQ(textOf(page), list);

    tapAndSettle(Close);
    EXPECT_FALSE(sees("WebView") || sees(Close));
    EXPECT_TRUE(showsTabBar());

    choose(Entry::Recommend);
    ASSERT_TRUE(sees("WebView"));
    // The page is left open while the hub changes to another screen. It has to go along with its
    // screen and give the tab bar back.
    hub()->onMKShop();
    untilGone("WebView");
    wait(0.5f);
    EXPECT_TRUE(showsTabBar());
}

// What nothing leads to

TEST_F(OtherJourney, TheUnlistedEntriesWork) {
    start();
    chooseUnlistedEntry(*this, Entry::PrivacyNotice);
    snap("privacy-notice");
    answerAlert(Menu::PrivacyNoticeAlert, ZRMAlertButtonTypeClose);
    chooseUnlistedEntry(*this, Entry::PrivacyPolicy);
    snap("privacy");
    answerAlert(Menu::PrivacyPolicyAlert, ZRMAlertButtonTypeClose);

    // The device key must be known before the switch is used: turning it on sends the key to the
    // server, and turning it off replaces it with an empty one.
    TVLPushNotification::setPushKey("device-key");
    chooseUnlistedEntry(*this, Entry::Push);
    tapAndSettle("zrm_r_btn_on_off");
    snap("push");
    EXPECT_EQ(server().player().pushKey, "device-key");
    tapAndSettle("zrm_r_btn_off_off");
    EXPECT_EQ(server().player().pushKey, "");
    tap("zrm_r_tool_btn_ok");
    untilGone("ZRMAlertLayer");

    // The menu still answers the taps of the logos that the credits page once had.
    for (const int logo : {3, 4}) {
        // A button is made by hand with the old tag and handed to the menu's touch handler. Tag 3
        // must lead to the publisher and tag 4 to the developer, in that order.
        ZRMMenuButton* button = ZRMMenuButton::create("zrm_r_other_credit_orrin.png", nullptr);
        button->setTag(logo);
        find<Menu>()->buttonTouchUpInsideEvent(button);
        tapInDialog("OK");
        wait(0.5f);
    }
    EXPECT_EQ(opened(), (std::vector{BuildSettings::current().publisherUrl, BuildSettings::current().developerUrl}));
}

TEST_F(OtherJourney, TheScreenItselfCanAskForTheInquiryMailAndTheKnifeBreakdown) {
    start([this] { server().setKnives(5); });
    auto* screen = find<ZRMOtherLayer>();
    server().failOnce("getKnifeDetail.api", Fault::Garbage);
    screen->_getKnifeDetail();
    answerAlert(ServerCaller::ErrorAlert, ZRMAlertButtonTypeRetry);
    until("ZRMAlertLayer");
    const Ref<ZRMAlertLayer> breakdown = find<ZRMAlertLayer>();
    // The breakdown has to hang on the screen that asked, under tag 4. Since the answer was
    // unreadable, it shows the 5 known knives as free and 0 as bought.
    EXPECT_EQ(breakdown->parent(), screen);
    EXPECT_EQ(breakdown->tag(), 4);
    EXPECT_NE(textOf(breakdown).find(TVLStringUtil::fill(localized("message_knife_breakdown"), 5, 0)),
              std::string::npos)
        << textOf(breakdown);
    answerAlert(Menu::BreakdownAlert);

    server().failOnce("getContactInfo.api", Fault::Refused);
    screen->_getContactInfo();
    wait(1);
    ASSERT_EQ(opened().size(), 1);
    EXPECT_TRUE(opened()[0].starts_with("mailto:" + BuildSettings::current().inquiryAddress)) << opened()[0];
}

/// The smallest window, at a content scale of 1.
class SmallOtherJourney : public OtherJourney {
protected:
    SmallOtherJourney() : OtherJourney(desktop::Options{.language = "en", .size = {320, 480}}) {}
};

TEST_F(SmallOtherJourney, TheWebPageStaysUnderTheStatusBar) {
    start();
    choose(Entry::Recommend);
    until(Close);
    expectPageUnderTheStatusBar();
    // The button may touch the page's lower edge but not overlap it, even with this little room.
    EXPECT_LE(lookFor(Close).back().node->worldFrame().top(), find<WebView>()->worldFrame().y);
}

class OperatorJourney : public OtherJourney {
protected:
    void SetUp() override {
        startAtHub();
        // The hub's handler is called directly with the type of the operator menu, in place of a
        // tap on a tab.
        hub()->onMenuButton(hub()->tabBar(), ZRMMenuTypeOperater);
        wait(1);
    }
};

TEST_F(OperatorJourney, PresentsAreReceivedAndFailedCallsAreNotSentAgain) {
    snap("operator");
    tapAndSettle("zrm_r_menu_operate_present");
    snap("operator-presents");
    tapAndSettle(ReceiveAll);
    EXPECT_EQ(textOf(hub()->tabBar()), "");
    tapAndSettle(Return);
    snap("operator-no-presents");
    tapAndSettle("zrm_r_menu_operate_present");
    EXPECT_FALSE(sees("ZRMOperaterPresentListLayer"));

    // Calls from the start and from the presents are forgotten, so the count below covers this
    // loop alone.
    server().forgetCalls();
    for (const auto& [fault, alert] : {std::pair{Fault::Garbage, ZRMOperaterMenuLayer::ErrorAlert},
                                       {Fault::Maintenance, ZRMOperaterMenuLayer::MaintenanceAlert},
                                       {Fault::Refused, ZRMOperaterMenuLayer::RefusalAlert}}) {
        server().failOnce("getKnifeDetail.api", fault);
        tap("zrm_r_menu_operate_pc");
        answerAlert(alert, ZRMAlertButtonTypeRetry);
    }
    // Three taps made three calls, so answering the alerts sent nothing again. The next tap is a
    // new request and succeeds.
    EXPECT_EQ(server().callCount("getKnifeDetail.api"), 3);
    tap("zrm_r_menu_operate_pc");
    answerAlert(ZRMOperaterMenuLayer::BreakdownAlert);

    server().failOnce("getContactInfo.api", Fault::ServerError);
    tap("zrm_r_menu_operate_inquiry");
    answerAlert(ServerCaller::ErrorAlert, ZRMAlertButtonTypeRetry);
    // After a server error this menu opens no mail, not even to the built-in address. A later tap
    // must then open exactly one.
    EXPECT_TRUE(opened().empty());
    tapAndSettle("zrm_r_menu_operate_inquiry");
    EXPECT_EQ(opened().size(), 1);
}

TEST_F(OperatorJourney, ABreakdownCountsWhatIsMissingOrNoNumberAsNone) {
    // A missing count and a text in place of a number both become 0, so "7" is not read as 7,
    // while 4.9 is cut down to 4.
    const struct {
        const char* answer;
        int free, bought;
    } cases[]{
        {R"({"status":"OK","chargecount":3})", 0, 3},
        {R"({"status":"OK","freecount":4.9,"chargecount":"7"})", 4, 0},
    };
    for (const auto& [answer, free, bought] : cases) {
        server().answerOnce("getKnifeDetail.api", answer);
        tap("zrm_r_menu_operate_pc");
        until("ZRMAlertLayer");
        const std::string counts = TVLStringUtil::fill(localized("message_knife_breakdown"), free, bought);
        EXPECT_NE(textOf(find<ZRMAlertLayer>()).find(counts), std::string::npos) << answer;
        answerAlert(ZRMOperaterMenuLayer::BreakdownAlert);
    }
}

TEST_F(OperatorJourney, TheSpareAlertsNameTheRequestAndOnlyClose) {
    auto* screen = find<ZRMOperaterLayer>();
    const Ref request = ZRMAPIRequest::create(api::getContactInfo, nullptr);
    struct Case {
        std::function<void()> show;
        int alertTag;
        std::string code;
    };
    // Without a request there is just the general code 001. With one, its own number 700100
    // follows after a colon, and the refusal shows that number alone.
    const Case cases[]{
        {[&] { screen->showLoginKeyAlert(nullptr); }, ServerCaller::MaintenanceAlert, "Error(001)"},
        {[&] { screen->showLoginKeyAlert(request); }, ServerCaller::MaintenanceAlert, "Error(001:700100)"},
        {[&] { screen->showNGAlert(request); }, ServerCaller::RefusalAlert, "Error(700100)"},
    };
    server().forgetCalls();
    for (const auto& [show, alertTag, code] : cases) {
        show();
        until("ZRMAlertLayer");
        EXPECT_NE(textOf(find<ZRMAlertLayer>()).find(code), std::string::npos) << code;
        answerAlert(alertTag, ZRMAlertButtonTypeRetry);
    }
    // These alerts offer the retry button, yet pressing it must send nothing.
    EXPECT_TRUE(server().calls().empty());
}

TEST_F(OperatorJourney, AMessageFromThePageClosesItButLeavesTheCloseButton) {
    // The little server answers each request with a page whose link uses the "app:" scheme, which
    // the game treats as a message and not as an address to load. It has to live until the page is
    // gone.
    LoopbackHttpServer site(
        [](const auto&) { return LoopbackHttpServer::Answer{.body = "<a href='app:hi'>Ahoy</a>"}; });
    // The settings are shared by the whole process, so the built-in address is put back as soon as
    // the page has been opened.
    const std::string builtIn = std::exchange(BuildSettings::current().operatorPageUrl, site.url("/"));
    tapAndSettle("zrm_r_menu_operate_recommend");
    BuildSettings::current().operatorPageUrl = builtIn;

    tap("Ahoy");
    until("Message From JS");
    tapInDialog("OK");
    // The page is gone, but the bar stays hidden until the close button is tapped as well.
    EXPECT_FALSE(sees("WebView") || showsTabBar());
    wait(0.5f);
    tapAndSettle(Close);
    EXPECT_TRUE(showsTabBar());
}

} // namespace
