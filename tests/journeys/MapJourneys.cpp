/*
 * Travels the map as a player would: from the overview into areas, from there into stage details,
 * and on to the shop, the treasures and the waiting room. What is open follows from the progress
 * set on the server as the test starts, while map() and chart() give access to the live layer and
 * its scrolling view. Opening a stage also writes to ZRMBattleManagerHelper, whose shared state
 * outlasts the popup, so the order in which stages are opened matters there.
 */
#include "tests/support/MapJourney.h"

#include "battle/ZRMBattleManagerHelper.h"
#include "data/ZRMBossStageManager.h"
#include "data/ZRMStageEventManager.h"
#include "desktop/activity/Activity.h"
#include "map/ZRMMapLayer.h"
#include "map/popups/ZRMMapStageDetailLayer.h"
#include "scenes/ZRMMenuScene.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int Harbour = 1, Jungle = 2, FrozenBay = 3, StormyDeep = 50, Arena = 60, LanternIsle = 70, Shop = 99;
constexpr int Kraken = 101, Witch = 102, CaptainsCup = 201, FestivalStalls = 301;
constexpr Vec2 IslandCentred{-200, 0};
// A spot at the edge with nothing to hit, used to touch the map without choosing anything.
constexpr Vec2 OpenSea{4, 60};

class Map : public MapJourney {
protected:
    static TVLScrollView* chart() { return map()->child<TVLScrollView>(ZRMMapLayer::ScrollViewTag); }
    // Only for areas that have an icon; one still out of reach, like FrozenBay at first, has none
    // and is tested by its null pointer.
    static std::string pictureOf(int areaId) { return map()->getAreaIconByAreaID(areaId)->getSprite()->debugName(); }

    void closePopup() {
        tap("zrm_r_common_btn_close.png");
        untilGone("zrm_r_common_detail_back.png");
    }
};

TEST_F(Map, ANewPlayerHasOneStageAndSeesOnlyTheShadowOfTheNextArea) {
    startAtHub();
    showOverview();
    snap("map-new");
    EXPECT_EQ(pictureOf(Harbour), "zrm_r_map_area_icon_001.png");
    EXPECT_EQ(pictureOf(Jungle), "zrm_r_map_area_icon_002_shadow.png");
    EXPECT_FALSE(map()->getAreaIconByAreaID(FrozenBay));
    EXPECT_FALSE(sees("zrm_r_map_area_line.png"));

    // A shadow can't be entered: a second after the tap the overview's title is still there.
    tapArea(Jungle);
    wait(1);
    EXPECT_TRUE(sees("zrm_r_map_title"));

    openArea(Harbour);
    snap("map-first-area");
    EXPECT_THAT(shownStages(), ElementsAre(1));

    openStage(1);
    snap("map-stage");
    const int kp = ZRMStageManager::sharedManager()->getStage(1)->kpval;
    for (const std::string& figure : {std::to_string(kp * 2), outOf(0, 6), outOf(0, 1)}) EXPECT_TRUE(sees(figure));
    tap(OpenSea);
    wait(0.5f);
    EXPECT_TRUE(sees("ZRMMapStageDetailLayer"));
    closePopup();
}

// The stage details list no tools today; a tool row placed in them still opens that tool's details from its icon.
TEST_F(Map, AToolRowInTheStageDetailsOpensTheToolFromItsIconOnly) {
    startAtHub();
    showOverview();
    openArea(Harbour);
    openStage(1);
    ZRMToolsDetailCellLayerDelegate* details = find<ZRMMapStageDetailLayer>();
    ZRMToolData* tool = ZRMToolManager::sharedManager()->getSelfToolDataAtIndex(0);
    // Unlike the hub, which opens the tool for any event, the stage details ignore an event from
    // the row.
    details->onEventToolsDetailCell(ZRMToolsDetailCellLayer::create(tool), ZRMToolsDetailCellEventType::Row);
    wait(0.5f);
    EXPECT_FALSE(sees("ZRMToolsDetailLayer"));
    details->onEventToolsDetailCell(ZRMToolsDetailCellLayer::create(tool), ZRMToolsDetailCellEventType::Icon);
    until("ZRMToolsDetailLayer");
    EXPECT_EQ(find<ZRMToolsDetailLayer>()->getToolsData(), tool);
    tap("zrm_r_common_btn_close.png");
    untilGone("ZRMToolsDetailLayer");
    EXPECT_TRUE(sees("ZRMMapStageDetailLayer"));
}

TEST_F(Map, ClearedStagesOpenTheWayAndLightTheirSigns) {
    startAtHub([&] {
        // Clearing stage 4 counts the whole of Harbour, stages 1 to 3, as cleared and opens stage
        // 5.
        server().clearStage(4);
        server().grantTreasure(43);
    });
    showOverview();
    snap("map-later");
    EXPECT_EQ(pictureOf(Harbour), "zrm_r_map_area_icon_001_clear.png");
    EXPECT_EQ(pictureOf(Jungle), "zrm_r_map_area_icon_002.png");
    EXPECT_EQ(lookFor("zrm_r_map_area_line.png").size(), 1u);

    openArea(Jungle);
    snap("map-jungle");
    EXPECT_THAT(shownStages(), ElementsAre(4, 5));
    EXPECT_EQ(lookFor("zrm_r_map_sign_treasure_l_on.png").size(), 1u);
    EXPECT_EQ(lookFor("zrm_r_map_sign_treasure_on.png").size(), 1u);
    // Two stages with six small signs each make 12, one lit and 11 dark; the large sign counts
    // separately.
    EXPECT_EQ(lookFor("zrm_r_map_sign_treasure_off.png").size(), 11u);
    openStage(4);
    EXPECT_TRUE(sees("1/6") && sees("1/1"));
    closePopup();

    openArea(Harbour);
    snap("map-harbour");
    openTab(ZRMMenuTypeTools);
    openTab(ZRMMenuTypeMap);
    EXPECT_THAT(shownStages(), ElementsAre(1, 2, 3));
    EXPECT_EQ(chart()->getViewOffset(), IslandCentred);
}

TEST_F(Map, TheOverviewSweepsFromEdgeToEdgeUntilItIsTouched) {
    startAtHub();
    // Negative: a 320 wide window on a 960 wide chart gives -640, so the sweep to the right counts
    // x down and the way back counts it up.
    const float rightEdge = chart()->width() - chart()->getViewSize().width;
    const auto x = [] { return chart()->getViewOffset().x; };
    wait(4);
    EXPECT_EQ(x(), 0);
    until([&] { return x() == rightEdge; }, "the sweep to the right", 18);
    snap("map-right");
    until([&] { return x() > rightEdge + 50; }, "the sweep back", 4);

    // A touch halts the sweep. It must still rest after 4.5 seconds and have moved again by 6.5.
    tap(OpenSea);
    const float stoppedAt = x();
    wait(4.5f);
    EXPECT_EQ(x(), stoppedAt);
    wait(2);
    EXPECT_NE(x(), stoppedAt);

    openArea(Harbour);
    wait(8);
    EXPECT_EQ(chart()->getViewOffset(), IslandCentred);
}

TEST_F(Map, AnEventsAreaStaysInTheMiddleEvenWhenASweepHadBegun) {
    startAtHub();
    wait(8);
    hub()->focusMapArea(LanternIsle);
    wait(10);
    EXPECT_NEAR(map()->getAreaIconByAreaID(LanternIsle)->worldFrame().centre().x, 160, 1);
}

TEST_F(Map, TheIslandIsCentredWhenTheGlideToItIsCutShort) {
    startAtHub();
    tapArea(Harbour);
    // This tap lands during the glide; the map must still end up at the glide's goal instead of
    // stopping halfway.
    tap(OpenSea);
    until("ZRMMapStageLayer");
    EXPECT_EQ(chart()->getViewOffset(), IslandCentred);
}

TEST_F(Map, ABossStageSetsUpItsTurnsAndANormalOneTakesThatBack) {
    startAtHub();
    openArea(StormyDeep);
    snap("map-boss-area");
    EXPECT_THAT(shownStages(), ElementsAre(Kraken, Witch));

    // Leaves a result as if from an earlier battle, to show that opening a boss stage resets it to
    // None.
    ZRMBattleManagerHelper::setBossBattleResult(ZRMBOSSBATTLERESULTTYPE::Lost);
    openStage(Kraken);
    snap("map-boss");
    const auto* kraken = static_cast<ZRMBossStageData*>(ZRMBossStageManager::sharedManager()->getStage(Kraken));
    EXPECT_EQ(ZRMBattleManagerHelper::getBattleType(), ZRMBATTLETYPE::Boss);
    EXPECT_EQ(ZRMBattleManagerHelper::getBossTurnCount(), kraken->getTurnCount());
    EXPECT_EQ(ZRMBattleManagerHelper::getBossTurnCountMax(), kraken->getTurnCount());
    EXPECT_EQ(ZRMBattleManagerHelper::getBossBattleResultType(), ZRMBOSSBATTLERESULTTYPE::None);
    EXPECT_TRUE(sees(ZRMToolManager::sharedManager()->getMasterData(kraken->getToolID())->name));
    closePopup();

    // The battle type is shared state, so opening an ordinary stage has to put it back to Normal.
    openStage(1);
    EXPECT_EQ(ZRMBattleManagerHelper::getBattleType(), ZRMBATTLETYPE::Normal);
}

TEST_F(Map, TheEventsBannerOpensItsPageOnlyAfterAYes) {
    startAtHub();
    openArea(LanternIsle);
    snap("map-event-area");
    EXPECT_THAT(shownStages(), ElementsAre(FestivalStalls));
    const auto* event = static_cast<ZRMEventAreaData*>(ZRMStageEventManager::sharedManager()->getArea(LanternIsle));

    // Cancel comes first: a page opened by it would be a second entry in the list checked below.
    for (const std::string& answer : {event->confirmbtncancel, event->confirmbtnok}) {
        tap(event->linkpicture);
        tap(answer);
        untilGone(answer);
    }
    EXPECT_THAT(game().activity().opener().opened(), ElementsAre(event->linkpictureurl));

    openStage(FestivalStalls);
    snap("map-event");
    EXPECT_TRUE(sees("zrm_r_map_stage_name_0901"));
    closePopup();
    showOverview();
    EXPECT_FALSE(sees(event->linkpicture));
}

TEST_F(Map, AnEventsBannerThatIsMissingOrLiesOutsideTheResourcesIsLeftOut) {
    startAtHub();
    openArea(LanternIsle);
    // This is the live data, so a new linkpicture takes effect once mapLayerInit builds the map
    // again.
    auto* event = static_cast<ZRMEventAreaData*>(ZRMStageEventManager::sharedManager()->getArea(LanternIsle));
    // Copies the picture's name before the loop overwrites it. The last entry is a path built from
    // the package's own folder, not a name within the resources, and must be turned down.
    const std::pair<std::string, bool> banners[] = {
        {event->linkpicture, true},
        {"", false},
        {"no_such.png", false},
        {desktop::Game::packagePath() + "/hd/zrm_r_kp.png", false},
    };
    for (const auto& [file, isShown] : banners) {
        event->linkpicture = file;
        hub()->mapLayerInit();
        wait(1);
        EXPECT_EQ(map()->childByTag(ZRMMapLayer::BannerTag) != nullptr, isShown) << file;
        EXPECT_THAT(shownStages(), ElementsAre(FestivalStalls));
    }
}

TEST_F(Map, LeadsToTheShopAndToAStagesTreasuresAndBack) {
    startAtHub();
    tapArea(Shop);
    until("ZRMMapChargingItemListLayer");
    openTab(ZRMMenuTypeMap);

    openStage(1);
    tap("zrm_r_main_btn_stage_treasure");
    until("ZRMTreasureCategoryLayer");
    openTab(ZRMMenuTypeMap);
    EXPECT_THAT(shownStages(), ElementsAre(1));
}

TEST_F(Map, TheWaitingRoomSeatsThePlayerAndLeavingItCallsTheBattleOff) {
    startAtHub();
    openArea(Arena);
    snap("map-arena");
    openStage(CaptainsCup);
    until("zrm_r_online_you.png");
    snap("map-waiting");
    EXPECT_TRUE(sees("RATE  1"));
    closePopup();
    // Half a minute is left for a battle that hadn't been called off to start or raise an alert.
    wait(30);
    EXPECT_TRUE(sees("ZRMMapLayer"));
    EXPECT_FALSE(sees("ZRMAlertLayer"));
}

TEST_F(Map, TheWaitingRoomClosesWhenTheServerHasNoSeat) {
    // With no rooms the server can't seat anyone; the waiting room closes by itself, before the
    // alert is answered, and other stages still open.
    startAtHub([&] { server().limitRooms(0); });
    openStage(CaptainsCup);
    until("ZRMAlertLayer");
    untilGone("ZRMMapStageOnlineDetailLayer");
    tap(ZRMAlertLayer::getButtonName(ZRMAlertButtonTypeOK));
    untilGone("ZRMAlertLayer");
    openStage(1);
    EXPECT_TRUE(sees("ZRMMapStageDetailLayer"));
}

TEST_F(Map, AToolBoxOverItsSizeKeepsTheWaitingRoomShut) {
    // A size of 1 is less than the number of tools the player holds, so the stage is stopped
    // before the waiting room opens.
    startAtHub([&] { server().setToolMax(1); });
    openStage(CaptainsCup);
    EXPECT_FALSE(sees("ZRMMapStageOnlineDetailLayer"));
    EXPECT_TRUE(hub()->childByTag(ZRMMenuScene::BoxFullAtStageTag));
}

} // namespace
