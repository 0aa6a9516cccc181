// The gacha: the offer, the show with its stab, and the won tool.

#include "api/ZRMAPI.h"
#include "engine/animation/AnimationCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "scenes/ZRMMenuScene.h"
#include "tests/support/Journey.h"
#include "tools/gacha/ZRMGachaLayer.h"

#include <filesystem>

namespace {

using server::Fault;
using Names = std::vector<std::string>;

constexpr const char* Stab = "zrm_r_gacha_btn_stab";
constexpr const char* Buy = "zrm_r_gacha_btn_buy";
constexpr const char* Retry = "zrm_r_common_alert_button_retry";
constexpr const char* Draw = "onGacha.api";

class GachaJourney : public Journey {
protected:
    // The observer writes into a list local to its test, so it must be removed; TearDown does so
    // again in case the test ended early.
    static void stopListening() { engine::AudioEngine::shared().setObserver({}); }
    void TearDown() override { stopListening(); }

    // One draw costs 5 knives, so 4 are one too few, 5 pay for exactly one and 11 for two with 1
    // left over.
    void openGacha(int knives) {
        startAtHub([&] { server().setKnives(knives); });
        openTab(ZRMMenuTypeGacha);
    }

    // Empty while the show isn't open, so it can be polled from the moment of the tap.
    static std::string section() {
        const auto* show = find<ZRMGachaAnimLayer>();
        return show ? show->child<AnimationNode>(ZRMGachaAnimLayer::Animation)->section() : "";
    }
    void untilSection(const std::string& name) {
        until([&] { return section() == name; }, "the section " + name);
    }

    /// Pushes the sword up from the bottom of the screen to that share of the window's height.
    void pushSword(float reach = 0.6f) {
        drag({190, 60}, {180, windowSize().height * reach});
        // Gives the show time to take in the release, so that section() can be read right after,
        // as the hasty stab does.
        step(2);
    }

    /// Watches until the finale waits for its tap.
    void watch(const std::string& finale) {
        // Counting from 100 keeps the pictures sorted behind 098-start and 099-loop. A show that
        // never reaches its finale is given up after 100 rounds of 0.25 seconds, 25 seconds in
        // all.
        for (int moment = 100; section() != finale + "_loop"; ++moment) {
            ASSERT_LT(moment, 200) << "stuck in " << section();
            snap(std::to_string(moment) + "-" + section());
            wait(0.25f);
        }
    }

    void closeResult() {
        tap("zrm_r_common_btn_close.png");
        until("ZRMGachaPrepareLayer");
    }

    static bool seesKnifeCount(int count) {
        return sees(localized("message_heve_knives1") + std::to_string(count) + localized("message_heve_knives2"));
    }
};

// rarity is what the server is told to draw; name is the prefix of the finale's sections, so
// "rare" waits for rare_loop, and also the test's name; fanfare is the one sound that varies.
struct Finale {
    int rarity;
    std::string name;
    std::string fanfare;
};

class GachaDraw : public GachaJourney, public testing::WithParamInterface<Finale> {};

TEST_P(GachaDraw, FliesToItsFinaleAndShowsTheTool) {
    const Finale& finale = GetParam();
    openGacha(11);
    snap("offer");
    EXPECT_TRUE(sees(localized("message_more_prick1") + "2" + localized("message_more_prick2")));
    Names heard;
    // Listening starts only after the offer is open, so that earlier sounds stay out of the list.
    // Files are reduced to their stem, without folder and extension.
    engine::AudioEngine::shared().setObserver(
        [&](const std::string& file) { heard.push_back(std::filesystem::path(file).stem()); });

    server().forceGachaRarity(finale.rarity);
    tap(Stab);
    untilSection("start");
    EXPECT_FALSE(hub()->tabBar()->getIsShown());
    wait(0.5f);
    snap("098-start");
    untilSection("loop");
    wait(0.6f);
    snap("099-loop");
    // The stab takes a long enough push: at 0.2 of the window's height the show stays in its loop,
    // at the default 0.6 it goes on.
    pushSword(0.2f);
    wait(3);
    EXPECT_EQ(section(), "loop") << "a sword let go short of the hole does not stab";

    pushSword();
    watch(finale.name);
    wait(3);
    snap("finale");
    tap(windowSize().centre());
    until("ZRMGachaResultLayer");
    wait(0.5f);
    snap("result");
    EXPECT_TRUE(hub()->tabBar()->getIsShown());
    EXPECT_EQ(find<ZRMToolsDetailLayer>()->getToolsData()->toolId, server().player().tools.back().kind.tool);
    EXPECT_EQ(heard, (Names{"zrm_s_battle_stab", "zrm_s_battle_don", "zrm_s_gacha_bell", finale.fanfare,
                            "zrm_s_battle_cheer", "zrm_s_battle_cheer"}));
    stopListening();

    closeResult();
    EXPECT_TRUE(seesKnifeCount(6));
    expectClientAndServerAgree();
    // Closing the result must give up the show's animation and each of its pictures, or they would
    // stay in the caches.
    EXPECT_FALSE(engine::AnimationCache::shared().isLoaded(gacha::AnimationFile));
    for (const std::string& file : gacha::animationPictures()) EXPECT_FALSE(TextureCache::shared().find(file)) << file;
}

INSTANTIATE_TEST_SUITE_P(Rarities, GachaDraw,
                         testing::Values(Finale{1, "rare", "zrm_s_gacha_fare1"},
                                         Finale{2, "super", "zrm_s_gacha_fare1"},
                                         Finale{3, "hyper", "zrm_s_gacha_fare2"}),
                         [](const auto& each) { return each.param.name; });

TEST_F(GachaJourney, TooFewKnivesLeadToTheShop) {
    openGacha(4);
    snap("too-few");
    EXPECT_TRUE(sees("message_do_not_have_enough_knives"));
    EXPECT_FALSE(sees(Stab));
    tap(Buy);
    until("ZRMMapChargingItemListLayer");
    EXPECT_EQ(server().callCount(Draw), 0);
}

TEST_F(GachaJourney, AHastyStabAnOddRarityAndAnUnknownToolStillReachTheResult) {
    openGacha(5);
    // A rarity of 9 falls back to the hyper finale, and a tool id the client doesn't know must
    // still get a result page.
    server().answerOnce(Draw, R"({"status":"OK","tool":54321,"level":1,"rarelevel":9})");
    tap(Stab);
    untilSection("start");
    step(2);
    pushSword();
    EXPECT_EQ(section(), "stick");
    untilSection("hyper_loop");
    step(2);
    snap("unknown-tool");
    tap(windowSize().centre());
    closeResult();
}

TEST_F(GachaJourney, RetryRepeatsOnlyTheCallThatFailed) {
    openGacha(10);
    server().failOnce(Draw, Fault::Maintenance);
    tap(Stab);
    tap(Retry);
    untilGone("ZRMAlertLayer");
    EXPECT_EQ(server().callCount(Draw), 1) << "the maintenance notice only closes";

    // Each of the three calls fails once, one after the other, and each Retry resumes at the call
    // that failed. The knives prove it: 10 less one price of 5 leaves 5, while repeating the paid
    // draw would have left 0.
    server().failOnce(Draw, Fault::Refused);
    server().failOnce("getStatus.api", Fault::NoConnection);
    server().failOnce("getZorumaTool.api", Fault::Garbage);
    tap(Stab);
    for (int failure = 0; failure < 3; ++failure) {
        wait(1);
        snap("failure");
        EXPECT_TRUE(hub()->tabBar()->getIsShown());
        tap(Retry);
    }
    untilSection("loop");
    EXPECT_EQ(server().player().knives, 5);
    EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);
    expectClientAndServerAgree();
}

TEST_F(GachaJourney, ADrawWhoseAnswerWasLostIsPaidOnceAndItsRetryShowsTheToolPaidFor) {
    openGacha(6);
    server().forceGachaRarity(1);
    // The server carries out the draw and takes 5 of the 6 knives, but the client hears nothing of
    // it.
    server().failOnce(Draw, Fault::LostAnswer);
    tap(Stab);
    until(Retry);
    wait(0.5f);
    snap("lost-draw");
    const server::PlayerState paid = server().player();
    ASSERT_EQ(paid.knives, 1);

    // A fresh draw would now play the hyper finale, so reaching the rare one shows that the retry
    // fetched the tool already paid for.
    server().forceGachaRarity(3);
    tap(Retry);
    untilSection("loop");
    pushSword();
    watch("rare");
    tap(windowSize().centre());
    until("ZRMGachaResultLayer");
    wait(0.5f);
    snap("lost-draw-result");
    EXPECT_EQ(find<ZRMToolsDetailLayer>()->getToolsData()->toolId, paid.tools.back().kind.tool);
    EXPECT_TRUE(server().player() == paid) << "the retry was paid or delivered again";
    closeResult();
    EXPECT_TRUE(seesKnifeCount(1));
    expectClientAndServerAgree();
}

TEST_F(GachaJourney, AnUnreadableDrawIsNeverSentAgain) {
    openGacha(5);
    server().answerOnce(Draw, R"({"status":"OK","tool":3,"level":"one"})");
    // The server's count changes behind the client's back, so the 0 shown at the end has to come
    // from asking the server again.
    server().setKnives(0);
    tap(Stab);
    until("message_gacha_result_unreadable");
    wait(0.5f);
    snap("unreadable");
    tap("zrm_r_common_alert_button_ok");
    untilGone("ZRMAlertLayer");

    EXPECT_EQ(server().callCount(Draw), 1);
    EXPECT_TRUE(seesKnifeCount(0));
    EXPECT_TRUE(sees(Buy));
    expectClientAndServerAgree();
}

} // namespace
