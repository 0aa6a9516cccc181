/*
 * Drives alert layers with taps and factory calls and checks what they report, show and store.
 * Interactive cases open an alert in the current scene, tap its parts and compare the log. The
 * fixture is itself the delegate, so button reports land in the same log as the sounds, and their
 * order can be checked. Cases about texts, pictures and layout mostly inspect the alert as its
 * factory returns it, without opening it. Language, tool data and the push choice sit in shared
 * objects that outlive a single alert.
 */
#include "data/ZRMDataRetainer.h"
#include "data/ZRMToolManager.h"
#include "tavlo/TVLLocalizedString.h"
#include "tavlo/TVLScrollView.h"
#include "tests/app/ShellTest.h"

#include <gmock/gmock.h>

namespace {

using Alert = ZRMAlertLayer;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class AlertLayer : public ShellTest, public ZRMAlertLayerDelegate {
protected:
    void onButtonAlert(Alert* alert, int index) override {
        log.push_back(fmt::format("alert {} button {}", alert->getAlertTag(), index));
    }

    static Alert* opened(Alert* alert) {
        // The last argument becomes the alert tag, which is why the logs read "alert 7". The wait
        // lets the alert settle before a test taps it.
        alert->open(scene(), 1, 7);
        wait(0.2f);
        return alert;
    }

    static std::string message(const Alert* alert) { return part<Label>(alert, Alert::MessageTag)->text(); }
    static std::string pictureOf(const Alert* alert, int tag) {
        const auto* button = part<TVLButtonView>(alert, tag);
        // A button that the alert doesn't have gives an empty name instead of a null dereference,
        // so expectButtons can also check that a slot is unused.
        return button ? button->getSprite()->debugName() : "";
    }
    static void expectButtons(const Alert* alert, ZRMAlertButtonType first, ZRMAlertButtonType second) {
        EXPECT_EQ(pictureOf(alert, Alert::FirstButtonTag), Alert::getButtonName(first));
        EXPECT_EQ(pictureOf(alert, Alert::SecondButtonTag), Alert::getButtonName(second));
    }
};

TEST_F(AlertLayer, ReportsEveryTapBeforeItsSoundUntilItIsHidden) {
    // Held weakly, because the last check expects the alert to be destroyed; a strong reference
    // here would keep it alive.
    const Weak<Alert> alert = opened(Alert::create("Title", "Text", ZRMAlertButtonTypeYes, ZRMAlertButtonTypeNo, this));
    // This tap in the corner must leave no entry: the log checked below starts with button 2.
    tap({5, 5});
    tap(part(alert, Alert::SecondButtonTag));
    tap(part(alert, Alert::FirstButtonTag));
    EXPECT_EQ(takeLog(), (Log{"alert 7 button 2", Click, "alert 7 button 1", Click}));

    alert->hideAlertWithAnim();
    // No time passes between the hide and this tap, so the alert still exists and has to ignore
    // the tap by itself.
    tap(part(alert, Alert::FirstButtonTag));
    wait(0.2f);
    EXPECT_EQ(takeLog(), Log{});
    EXPECT_FALSE(alert);
}

TEST_F(AlertLayer, ThatAsksClosesOnTheFirstAnswer) {
    const Weak<Alert> alert = Alert::create("Title", "Text");
    // The answer goes to the callback instead of the delegate, and the alert then closes without a
    // call to hideAlertWithAnim.
    alert->ask(scene(), 1, [this](int index) { log.push_back(std::to_string(index)); });
    wait(0.2f);
    tap(part(alert, Alert::FirstButtonTag));
    wait(0.25f);
    EXPECT_EQ(takeLog(), (Log{"1", Click}));
    EXPECT_FALSE(alert);
}

TEST_F(AlertLayer, ComposesItsTextsAndButtons) {
    // A second button without a first is dropped: None and OK are asked for, and both slots are
    // expected to be unused.
    expectButtons(Alert::create("", "", ZRMAlertButtonTypeNone, ZRMAlertButtonTypeOK), ZRMAlertButtonTypeNone,
                  ZRMAlertButtonTypeNone);

    const Alert* refusal = Alert::createAPING(ZRMAPIRequest::create(api::getStatus, nullptr), "Oh.", this, false);
    // The message is built from a localized lead, the caller's text, a blank line and the error
    // code.
    EXPECT_EQ(message(refusal), localized("message_has_been_error") + "Oh.\n\nError(200200)");
    expectButtons(refusal, ZRMAlertButtonTypeRetry, ZRMAlertButtonTypeNone);

    // The last argument decides whether a title button joins the retry button: true here fills the
    // second slot, while false above left it unused.
    const Alert* failure = Alert::createAPIError(ZRMAPIError::create(), "Oh.", this, true);
    EXPECT_THAT(message(failure), EndsWith("Oh.\n\nError(0:0:0)"));
    expectButtons(failure, ZRMAlertButtonTypeRetry, ZRMAlertButtonTypeTitle);
}

TEST_F(AlertLayer, SaysItsFixedNoticesInThePlayersLanguage) {
    const struct {
        const char* language;
        const char *knives, *rate, *purchase;
    } cases[] = {
        {"ja", "\n無料配布分：3本\n購入分：10本\n", "：16\n現在のレーティング：1\n",
         "購入のお手続きを完了致しました！\n"},
        {"en", "\nGiven free: 3\nBought: 10\n", "Rating needed: 16\nYour rating: 1\n", "Your purchase is complete!\n"},
    };
    // The default language is global, so it is put back at the end. The loop uses EXPECT and not
    // ASSERT, so a failed check doesn't leave the test before that happens.
    const std::string language = TVLLocalizedString::getDefaultLanguage();
    for (const auto& each : cases) {
        TVLLocalizedString::setDefaultLanguage(each.language);
        TVLLocalizedString::purge(); // the texts already read are kept
        EXPECT_THAT(message(Alert::createKnifeDetail(this, 3, 10)), HasSubstr(each.knives));
        // The rates are not printed as passed: 150 must read 16 and 0 must read 1, which both fit
        // value / 10 + 1.
        EXPECT_THAT(message(Alert::createBossRequireRate(this, 150, 0)), HasSubstr(each.rate));
        EXPECT_EQ(message(Alert::createPurchaseSuccess(this)), each.purchase);
        EXPECT_THAT(message(Alert::createPurchaseError(this)), Not(testing::IsEmpty()));
    }
    TVLLocalizedString::setDefaultLanguage(language);
    TVLLocalizedString::purge();
}

TEST_F(AlertLayer, OffersAToolOnlyWhenItCanBeUsed) {
    ZRMToolManager* tools = ZRMToolManager::sharedManager();
    // Both tools exist at level 1 only. Tool 1 needs 20 STR and tool 2 needs none, so the rows
    // below can sit exactly on the limit (20), just under it (19), or name a level or tool 9 that
    // isn't loaded.
    tools->loadMasterData(Json::parse(R"({"tool":[{"id":1,"category":2},{"id":2,"category":1}]})"));
    tools->loadMasterLevelData(Json::parse(R"({"toollevel":[{"tool":1,"skill":[{"level":1,"str":20}]},
                                                             {"tool":2,"skill":[{"level":1,"str":0}]}]})"));
    const struct {
        int toolId, level;
        Alert::ToolUser user;
        std::string comment;
        bool showsLevel;
    } cases[] = {
        {1, 1, {.str = 20}, "message_use_tool", true},
        {2, 1, {.str = 0}, "message_use_tool", false},
        {1, 1, {.str = 19}, "message_do_not_have_enough_STR", true},
        {1, 1, {.str = 99, .hasGambled = true}, "message_cannot_use_anymore_tools", true},
        {1, 9, {.str = 99}, "", false},
        {9, 1, {.str = 99}, "", false},
    };
    for (const auto& each : cases) {
        // The pointer difference is the row's index, shown with a failure. It works because each
        // is a reference into the array; a copy would have an unrelated address.
        SCOPED_TRACE(&each - cases);
        const Alert* alert = Alert::createBattleSkill(ZRMToolData::create(each.toolId, each.level), each.user, this);
        // A missing balloon stands for an empty comment, as in the two rows with unknown data.
        // Otherwise the text is read from the balloon's last child.
        const Node* balloon = part(alert, Alert::CommentTag);
        EXPECT_EQ(balloon ? balloon->children().back()->debugName() : "",
                  each.comment.empty() ? "" : localized(each.comment));
        EXPECT_EQ(part(alert, Alert::LevelTag) != nullptr, each.showsLevel);
        if (each.comment == "message_use_tool") {
            expectButtons(alert, ZRMAlertButtonTypeYes, ZRMAlertButtonTypeNo);
        } else {
            expectButtons(alert, ZRMAlertButtonTypeCancel, ZRMAlertButtonTypeNone);
        }
    }
}

TEST_F(AlertLayer, StoresThePushChoiceAndShowsItOnRefresh) {
    Alert* alert = opened(Alert::createPushPermission(this));
    // This tap leaves no entry, since the log below holds button 3 alone: the choice already in
    // force doesn't answer.
    tap(part(alert, Alert::PushOffTag));
    tap(part(alert, Alert::PushOnTag));
    EXPECT_EQ(takeLog(), (Log{"alert 7 button 3", Click}));
    EXPECT_EQ(ZRMDataRetainer::getInstance()->getPushPermission(), ZRMDataRetainer::PushOn);
    // The choice is stored at once, but the picture stays as it was until refreshPushPermitButtons
    // is called.
    EXPECT_EQ(pictureOf(alert, Alert::PushOnTag), localized("zrm_r_btn_on_off"));

    alert->refreshPushPermitButtons();
    EXPECT_EQ(pictureOf(alert, Alert::PushOnTag), localized("zrm_r_btn_on"));
    // The roles are now swapped: the on button is silent and the off button reports.
    tap(part(alert, Alert::PushOnTag));
    tap(part(alert, Alert::PushOffTag));
    EXPECT_EQ(takeLog(), (Log{"alert 7 button 4", Click}));
    EXPECT_EQ(ZRMDataRetainer::getInstance()->getPushPermission(), ZRMDataRetainer::PushOff);
}

TEST_F(AlertLayer, ALongTextStartsAtItsTopAndEndsInTheCloseButton) {
    std::string text;
    for (int line = 0; line < 80; ++line) text += "The barrel is not to be rolled.\n";
    Alert* alert = opened(Alert::createWithMessage(this, text));
    auto* list = part<TVLScrollView>(alert, Alert::ScrollViewTag);
    // The list reaches from y = 4 up to 4 + 316 = 320, so the first piece of content must have its
    // top at 320 to start in view.
    EXPECT_EQ(list->worldFrame(), (Rect{0, 4, 320, 316}));
    EXPECT_NEAR(list->m_pView->children().front()->worldFrame().top(), 320, 0.01);

    // A zero offset shows the lower end of the content, which brings the close button within reach
    // of the tap.
    list->setViewOffset({});
    tap(part(alert, Alert::FirstButtonTag));
    EXPECT_EQ(takeLog(), (Log{"alert 7 button 1", Click}));
}

TEST_F(AlertLayer, ShortScrollingKindsKeepTheirCloseButtonInSight) {
    const auto closeButton = [](const Alert* alert) { return part(alert, Alert::FirstButtonTag)->worldFrame(); };
    // One null entry with a count of 1: the factory has to cope with it and still place the close
    // button.
    const char* const nothing[] = {nullptr};

    // The button rests 16 above the list's lower edge, which is at 4, so its y is 20.
    EXPECT_NEAR(closeButton(Alert::createWithMessage(this, "Short")).y, 4 + 16, 0.01);
    EXPECT_NEAR(closeButton(Alert::createWithMessages(this, nothing, 1)).top(), 320 - 16, 0.01);
    EXPECT_NEAR(closeButton(Alert::createMsgScroll(this, {})).centre().y, 320 - 20, 0.01);
    EXPECT_GT(closeButton(Alert::createMsgScroll(this, "", "One", "Two")).y, 45);
}

} // namespace
