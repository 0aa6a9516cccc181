/*
 * Puts single pieces of the map into the scene and checks how they look and take touches: stage
 * and area icons, the two stage popups and the seat of an online player. The fixture acts as the
 * stage layer's delegate and counts selections. Tests build their data by hand, often with values
 * the game has no entry for, then look for texts and pictures by name.
 */
#include "battle/ZRMBattlePlayer.h"
#include "data/ZRMBossStageData.h"
#include "data/ZRMStageManager.h"
#include "data/ZRMStatusManager.h"
#include "map/ZRMMapLayer.h"
#include "map/popups/ZRMOnlineWaitPlayerLayer.h"
#include "tests/driver/Sighting.h"
#include "tests/support/EngineTest.h"

namespace {

class MapPieces : public EngineTest, public ZRMMapStageLayerDelegate {
protected:
    // Returns the view it has added, so that a test can create, show and keep a piece in one
    // expression.
    template <class T>
    static T* shown(T* view) {
        return addTo(scene(), view, 1);
    }
    static bool sees(const std::string& name) { return !lookFor(name).empty(); }

    /// The first area with its first stage, whose treasures the catalogue lacks.
    static ZRMAreaData* harbour() {
        ZRMStageManager* stages = ZRMStageManager::sharedManager();
        stages->loadAreaData(Json::parse(R"({"area": [{"id": 1}]})"));
        stages->loadStageData(Json::parse(R"({"stage": [{"id": 1, "area": 1, "x": 50, "y": 50}]})"));
        return stages->getArea(1);
    }

    void selectStage(ZRMMapStageIconLayer* /*icon*/) override { ++selections; }
    int selections = 0;
};

TEST_F(MapPieces, AStageAnswersOnlyOnceItHasLanded) {
    auto* island = shown(ZRMMapStageLayer::create(harbour()));
    island->setDelegate(this);
    island->prepare({320, 400});
    // The landing smoke marks the moment at which the icon is down but does not yet take taps.
    ASSERT_TRUE(stepUntil([] { return sees("zrm_p_icon_fall_smoke.plist"); }, 1));
    const Node* icon = lookFor("ZRMMapStageIconLayer").at(0).node;

    // The first tap comes right at the smoke and must not count. Half a second later the second
    // one does, so selections goes from 0 to 1.
    for (const int expected : {0, 1}) {
        tap(icon);
        wait(0.5f);
        EXPECT_EQ(selections, expected);
    }
}

TEST_F(MapPieces, AnIconPulsesUnderTheFingerAndRestsWhenItSlipsOff) {
    auto* icon = shown(ZRMMapAreaIconLayer::create(harbour()));
    // The events are handed straight to the icon, without a touch, so the test decides their order
    // and timing.
    icon->buttonEvent(nullptr, TVLButtonViewEventTouchDown, nullptr);
    wait(0.1f);
    icon->buttonEvent(nullptr, TVLButtonViewEventDragInside, nullptr);
    EXPECT_NE(icon->getSprite()->color(), Color::White);

    icon->buttonEvent(nullptr, TVLButtonViewEventDragOutside, nullptr);
    wait(0.1f);
    EXPECT_EQ(icon->getSprite()->color(), Color::White);
}

TEST_F(MapPieces, AStageThatTheGameKnowsNothingOfIsStillPlayable) {
    const Ref<ZRMStageData> stage = ZRMStageData::create();
    stage->id = stage->category = 777;
    stage->kpval = 2'000'000'000;
    const auto* icon = shown(ZRMMapStageIconLayer::create(stage));
    EXPECT_GT(icon->width(), 100);
    EXPECT_FALSE(icon->childByTag(ZRMMapStageIconLayer::RareSign));

    shown(ZRMMapStageDetailLayer::create(stage));
    // The popup shows twice the kpval. 4,000,000,000 is beyond a signed 32-bit int, whose limit is
    // 2,147,483,647, so the doubling must happen in a wider type.
    EXPECT_TRUE(sees("4,000,000,000"));
    EXPECT_TRUE(sees("zrm_r_main_btn_battle.png"));
    EXPECT_FALSE(takeProblems().empty()) << "its name plates are missing";
}

TEST_F(MapPieces, TheBossPopupTakesOnlyBossesButAnyReward) {
    // A plain stage gives null instead of a popup.
    EXPECT_FALSE(ZRMMapBossStageDetailLayer::create(ZRMStageData::create()));

    constexpr int UnknownTool = 9999;
    ZRMBossStageData* boss = ZRMBossStageData::create(1, 1, 5, UnknownTool, 1, 1);
    boss->id = 101;
    shown(ZRMMapBossStageDetailLayer::create(boss));
    EXPECT_TRUE(sees("zrm_r_main_btn_battle.png"));
}

// A player whose ID and points a test can choose freely.
struct Guest : ZRMBattlePlayer {
    Guest(int id, const std::string& shownName, int points) : ZRMBattlePlayer(ZRMPLAYER_NONE, shownName) {
        userId = id;
        rate = points;
    }
};

TEST_F(MapPieces, ASeatShowsOnlyWhoeverSitsThereNow) {
    ZRMStatusManager::sharedManager()->setID(7);
    auto* seat = shown(ZRMOnlineWaitPlayerLayer::create(make<Guest>(7, "Anne", 0)));
    // 29 points must appear as "RATE  3", not as the raw number.
    seat->setPlayer(make<Guest>(7, "Anne", 29));
    EXPECT_TRUE(sees("Anne") && sees("RATE  3"));
    // ID 7 is the player's own, so the seat bears the mark. It was filled twice with that ID, and
    // exactly one mark shows that the earlier content was replaced, not covered.
    EXPECT_EQ(lookFor("zrm_r_online_you.png").size(), 1u);

    seat->setPlayer(make<Guest>(8, std::string(63, 'W'), 0));
    EXPECT_FALSE(sees("zrm_r_online_you.png"));
    // A name of 63 wide letters must still end inside the seat.
    EXPECT_LT(seat->childByTag(ZRMOnlineWaitPlayerLayer::Name)->frame().right(), seat->width());

    // Null empties the seat, and the rating must go with the player.
    seat->setPlayer(nullptr);
    EXPECT_FALSE(sees("RATE  1"));
}

} // namespace
