/*
 * Puts alerts over the hub one after another, and checks that their texts are shown in full, that
 * their parts stay inside the panel and that a tap closes them. Each alert goes through show,
 * which opens it, takes a picture, measures it and taps its first button. The alerts therefore
 * have to leave the hub as they found it, since the next one opens on the same hub. A second test
 * presses the back key and declines to quit.
 */
#include "api/Json.h"
#include "app/ZRMAlertLayer.h"
#include "app/ui/Widgets.h"
#include "data/ZRMToolManager.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "menus/other/CampaignReward.h"
#include "scenes/ZRMMenuScene.h"
#include "tests/support/Journey.h"

namespace {

using Alert = ZRMAlertLayer;

/// Every kind of alert, with short and long texts and one or two buttons, over the hub.
class AlertJourney : public Journey {
protected:
    static constexpr int Tag = 0x7ffffff0;

    void show(const std::string& name, Alert* alert) {
        // Keeps the alert alive for the checks below, whatever the scene does with it while time
        // passes.
        Ref<Alert> kept = alert;
        alert->ask(hub(), Tag);
        // The measuring below uses the positions of the moment, so the alert gets time to arrive
        // first.
        wait(0.5f);
        snap("alert-" + name);
        expectEverythingInSight(name, alert);
        const Node* button = firstButton(alert);
        // A failed assertion in a helper ends the helper and not the test, so the kinds that
        // follow are still tried.
        ASSERT_TRUE(button) << name;
        tap(button);
        wait(0.5f);
        // An alert that stayed would lie under the next one, so it has to be gone before show
        // returns.
        EXPECT_FALSE(sees("ZRMAlertLayer")) << name;
    }

    /// The scrolling kinds keep their button in the list.
    static const Node* firstButton(const Node* node) {
        // Searches depth first, testing a child before its descendants. The type is tested as well
        // as the tag, because a node of another type may carry the same number.
        for (const Node* each : node->children()) {
            if (dynamic_cast<const TVLButtonView*>(each) && each->tag() == Alert::FirstButtonTag) return each;
            if (const Node* found = firstButton(each)) return found;
        }
        return nullptr;
    }

    /// A label shows all of its text, and the panel holds its labels and buttons.
    static void expectEverythingInSight(const std::string& name, const Alert* alert) {
        // The container is required, but the panel may be absent. Such an alert still has its
        // labels checked, and just the test against the panel is skipped.
        const Node* container = alert->child<Node>(Alert::ContainerTag);
        const Node* panel = container->child<Node>(Alert::PanelTag);
        for (const Node* each : container->children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(each)) {
                // A wrap swallows the space where it breaks, so only the letters are counted.
                const auto letters = [](std::u32string_view text) {
                    return std::ranges::count_if(text, [](char32_t each) { return each != ' ' && each != '\n'; });
                };
                std::ptrdiff_t shown = 0;
                for (const auto& line : label->lines()) shown += letters(line.characters);
                // The text is decoded first, so that characters are compared with characters and
                // not with bytes.
                EXPECT_GE(shown, letters(engine::decodeUtf8(label->text()))) << name << ": " << label->text();
            }
            // The comment is allowed to lie outside the panel.
            if (!panel || each == panel || each->tag() == Alert::CommentTag) continue;
            // Two opposite corners are enough, since both frames are upright rectangles: if both
            // corners are inside, so is all between them.
            const Rect inside = panel->worldFrame(), part = each->worldFrame();
            EXPECT_TRUE(inside.contains(part.origin()) && inside.contains({part.right(), part.top()}))
                << name << ": child " << each->tag() << " leaves the panel";
        }
    }
};

TEST_F(AlertJourney, EveryKindFitsItsTextsAndButtons) {
    startAtHub();
    // Joins several messages with single and double line breaks, so that wrapped lines, forced
    // breaks and an empty line all occur in one text.
    const std::string longText = localized("message_has_been_error") + localized("message_error_loading_game_data") +
                                 "\n" + localized("message_connection_error") + "\n" +
                                 localized("message_has_been_error") + localized("message_error_loading_battle_data") +
                                 "\n\nError(201100:200:400)";

    show("short", Alert::create(localized("message_confirm"), localized("message_connection_error")));
    show("long-two",
         Alert::create(localized("message_runk_is_not_enough"), longText, ZRMAlertButtonTypeYes, ZRMAlertButtonTypeNo));
    show("knives", Alert::createKnifeDetail(nullptr, 3, 10));
    show("rate", Alert::createBossRequireRate(nullptr, 150, 0));
    show("bought", Alert::createPurchaseSuccess(nullptr));
    show("not-bought", Alert::createPurchaseError(nullptr));
    show("online", Alert::createOnlineError(1006, nullptr));

    const ZRMToolManager* tools = ZRMToolManager::sharedManager();
    const ZRMToolData* gear = nullptr;
    const ZRMToolData* item = nullptr;
    // Sorts the player's tools by the category in their master data: up to 1 is an item, anything
    // above is gear. The last of each sort is used, and the test needs both.
    for (int index = 0; index < tools->getToolSelfCount(); ++index) {
        const ZRMToolData* tool = tools->getSelfToolDataAtIndex(index);
        (tools->getMasterData(tool->toolId)->category <= 1 ? item : gear) = tool;
    }
    ASSERT_TRUE(gear && item);
    const std::string toolName = tools->getMasterData(gear->toolId)->name;
    // The answers are parsed from JSON as the server would send them. The tool's name is pasted in
    // unescaped, so it must not contain a quotation mark.
    for (const auto& [name, answer] :
         {std::pair{"campaign-knife", Json::parse(R"({"knife":10})")},
          {"campaign-kp", Json::parse(R"({"kp":50000})")},
          {"campaign-tool", Json::parse(R"({"count":10,"level":10,"toolname":")" + toolName + "\"}")}}) {
        show(name, Alert::create(localized("message_congratulations"), CampaignReward(answer).message()));
    }
    show("present-box-full",
         Alert::create(localized("message_present_box_full_title"), localized("message_present_box_full")));

    // The same gear is shown twice, with str at 999 and at 0, since the alert is built from the
    // player's state as well as the tool.
    show("tool", Alert::createBattleSkill(gear, {.str = 999}, nullptr));
    show("tool-weak", Alert::createBattleSkill(gear, {.str = 0}, nullptr));
    show("item-spent", Alert::createBattleSkill(item, {.str = 999, .hasGambled = true}, nullptr));

    show("texts", Alert::createWithMessages(nullptr, {longText, localized("message_connection_error"), longText}));
    show("two-texts", Alert::createMsgScroll(nullptr, "", longText, longText));
    show("pictures", Alert::createMsgScroll(nullptr, {"zrm_r_menu_other_push.png", "zrm_r_common_alert_back.png"}));
}

TEST_F(AlertJourney, TheBackKeyAsksBeforeTheGameQuits) {
    startAtHub();
    back();
    until(localized("message_quit_question"));
    wait(0.5f);
    snap("quit-question");
    // Declining must close the question and leave the hub standing, so both are checked.
    tapInDialog(localized("message_quit_cancel"));
    wait(0.5f);
    EXPECT_FALSE(sees(localized("message_quit_question")));
    EXPECT_TRUE(sees("ZRMMenuScene"));
}

} // namespace
