/*
 * Checks the content of the menu for other topics without opening its screen: which entries are
 * listed, how long texts are cut into lines, and what the campaign says in Japanese and English.
 * The language and its texts are shared by the whole process. Tests that switch them therefore set
 * the language, purge the texts already read, and put the old language back at the end.
 */
#include "data/ZRMDataRetainer.h"
#include "menus/other/CampaignReward.h"
#include "menus/other/ZRMOtherMenuLayer.h"
#include "tavlo/TVLLocalizedString.h"
#include "tests/support/EngineTest.h"

namespace {

using OtherMenuTest = EngineTest;

// Searches the node itself and then its descendants, depth first, and stops at the first match. It
// goes by the debug name alone, so a hidden node counts too.
bool shows(const Node* node, const std::string& picture) {
    if (node->debugName() == picture) return true;
    return std::ranges::any_of(node->children(), [&](const Node* child) { return shows(child, picture); });
}

TEST_F(OtherMenuTest, TheCampaignAndTheRecommendedAppsAreListedOnlyWhenTheServerOffersThem) {
    // Asks for the list anew at each call, so the same lambda serves before and after the server's
    // offers are set.
    const auto entries = [] {
        std::vector<int> tags;
        for (const auto entry : ZRMOtherMenuLayer::getMenuTypes()) tags.push_back(static_cast<int>(entry));
        return tags;
    };
    EXPECT_EQ(entries(), (std::vector{103, 105, 106, 100, 107, 108, 102, 110, 111, 112}));
    ZRMDataRetainer::getInstance()->setCampaignEnable(true);
    ZRMDataRetainer::getInstance()->setRecommendURL("http://apps.example/");
    // The offers add 101 and 104 in the midst of the list, and the other entries keep their order.
    // The tags follow the menu, not their numeric value.
    EXPECT_EQ(entries(), (std::vector{103, 101, 105, 104, 106, 100, 107, 108, 102, 110, 111, 112}));
}

TEST_F(OtherMenuTest, ALegalTextKeepsItsEmptyLines) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ZRMOtherMenuLayer::split("one", "\n"), Lines{"one"});
    // Three separators make four parts: the empty line in the middle stays, and so does the empty
    // part after the last separator.
    EXPECT_EQ(ZRMOtherMenuLayer::split("one\n\ntwo\n", "\n"), (Lines{"one", "", "two", ""}));
}

// Where an answer holds several rewards, one wins: knives with 500 KP name just the knives, and KP
// with a count ignores the count. A tool needs its count, level and name in the text. An answer
// without a known reward gives an empty message.
TEST_F(OtherMenuTest, TheThanksForACodeNameOnlyTheFirstKindOfRewardInThePlayersLanguage) {
    const struct {
        const char* language;
        const char* answer;
        const char* message;
    } cases[]{
        {"ja", R"({"knife":2,"kp":500})",
         "コードの入力ありがとう！プレゼントとして、魔法のナイフが2本贈られたよ！是非受け取ってね！"},
        {"ja", R"({"kp":500,"count":1})",
         "コードの入力ありがとう！プレゼントとしてKPが500KP贈られたよ！是非受け取ってね！"},
        {"ja", R"({"count":2,"level":3,"toolname":"磁石"})",
         "コードの入力ありがとう！プレゼントとして磁石(LV.3)が2個贈られたよ！是非受け取ってね！"},
        {"ja", R"({"description":"nothing"})", ""},
        {"en", R"({"knife":2,"kp":500})",
         "Thanks for entering the code! Your present is in the present box: Magic Knife × 2. Go and claim it!"},
        {"en", R"({"kp":500,"count":1})",
         "Thanks for entering the code! Your present is in the present box: 500 KP. Go and claim it!"},
        {"en", R"({"count":2,"level":3,"toolname":"Magnet"})",
         "Thanks for entering the code! Your present is in the present box: Magnet (Lv. 3) × 2. Go and claim it!"},
        {"en", R"({"description":"nothing"})", ""},
    };
    const std::string language = TVLLocalizedString::getDefaultLanguage();
    for (const auto& each : cases) {
        TVLLocalizedString::setDefaultLanguage(each.language);
        TVLLocalizedString::purge(); // the texts already read are kept
        // EXPECT lets the loop go on after a mismatch, so the language is still restored below; an
        // ASSERT would leave the test before that.
        EXPECT_EQ(CampaignReward(Json::parse(each.answer)).message(), each.message) << each.language << each.answer;
    }
    TVLLocalizedString::setDefaultLanguage(language);
    TVLLocalizedString::purge();
}

TEST_F(OtherMenuTest, TheCampaignDialogIsHeadedInThePlayersLanguage) {
    const std::string language = TVLLocalizedString::getDefaultLanguage();
    for (const auto& [code, heading] :
         {std::pair{"ja", "zrm_r_menu_other_campaign.png"}, std::pair{"en", "zrm_r_menu_other_campaign_en.png"}}) {
        TVLLocalizedString::setDefaultLanguage(code);
        TVLLocalizedString::purge();
        // The dialog is created after the switch, as its heading depends on the language at that
        // time. The Ref keeps it alive while its tree is searched.
        const Ref<ZRMCampaignCodeEnterLayer> dialog = ZRMCampaignCodeEnterLayer::create();
        EXPECT_TRUE(shows(dialog, heading)) << code;
    }
    TVLLocalizedString::setDefaultLanguage(language);
    TVLLocalizedString::purge();
}

} // namespace
