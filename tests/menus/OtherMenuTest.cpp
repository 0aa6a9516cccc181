#include "data/ZRMDataRetainer.h"
#include "menus/other/CampaignReward.h"
#include "menus/other/ZRMOtherMenuLayer.h"
#include "tests/support/EngineTest.h"

namespace {

using OtherMenuTest = EngineTest;

TEST_F(OtherMenuTest, TheCampaignAndTheRecommendedAppsAreListedOnlyWhenTheServerOffersThem) {
    const auto entries = [] {
        std::vector<int> tags;
        for (const auto entry : ZRMOtherMenuLayer::getMenuTypes()) tags.push_back(static_cast<int>(entry));
        return tags;
    };
    EXPECT_EQ(entries(), (std::vector{103, 105, 106, 100, 107, 108, 102, 110, 111, 112}));
    ZRMDataRetainer::getInstance()->setCampaignEnable(true);
    ZRMDataRetainer::getInstance()->setRecommendURL("http://apps.example/");
    EXPECT_EQ(entries(), (std::vector{103, 101, 105, 104, 106, 100, 107, 108, 102, 110, 111, 112}));
}

TEST_F(OtherMenuTest, ALegalTextKeepsItsEmptyLines) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ZRMOtherMenuLayer::split("one", "\n"), Lines{"one"});
    EXPECT_EQ(ZRMOtherMenuLayer::split("one\n\ntwo\n", "\n"), (Lines{"one", "", "two", ""}));
}

TEST_F(OtherMenuTest, TheThanksForACodeNameOnlyTheFirstKindOfReward) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"knife":2,"kp":500})",
         "コードの入力ありがとう！プレゼントとして、魔法のナイフが2本贈られたよ！是非受け取ってね！"},
        {R"({"kp":500,"count":1})", "コードの入力ありがとう！プレゼントとしてKPが500KP贈られたよ！是非受け取ってね！"},
        {R"({"count":2,"level":3,"toolname":"磁石"})",
         "コードの入力ありがとう！プレゼントとして磁石(LV.3)が2個贈られたよ！是非受け取ってね！"},
        {R"({"description":"nothing"})", ""},
    };
    for (const auto& [answer, message] : cases) EXPECT_EQ(CampaignReward(Json::parse(answer)).message(), message);
}

} // namespace
