/*
 * Tests the world the player travels through: areas, stages, treasures and enemies, loaded from
 * JSON into shared managers. Progress follows from the treasures held: a stage is cleared once the
 * rare treasure of its category is owned, which opens the stages that name it in stagecondition,
 * and areas derive their state from their stages. The marks for new treasures are also kept in a
 * file, so they outlive a purge of the manager.
 */
#include "data/ZRMBossStageManager.h"
#include "data/ZRMEnemyManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMStageUtils.h"
#include "data/ZRMTreasureManager.h"
#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"

namespace {

class World : public EngineTest {
protected:
    static ZRMStageManager& stages() { return *ZRMStageManager::sharedManager(); }
    static ZRMStageEventManager& event() { return *ZRMStageEventManager::sharedManager(); }
    static ZRMTreasureManager& treasures() { return *ZRMTreasureManager::sharedManager(); }
    static ZRMEnemyManager& enemies() { return *ZRMEnemyManager::sharedManager(); }

    /// Category n has the rare treasure 100 n; category 10 also has seven normal ones.
    static void loadTreasures() {
        treasures().loadMasterData(Json::parse(R"({"category": [
            {"id": 3, "t": [{"id": 300, "rare": 1}]},
            {"id": 10, "n": "Shells", "t": [{"id": 1}, {"id": 1000, "rare": 1, "flash": 1, "exp": 40, "name": "Pearl"},
                {"id": 2, "rare": 2}, {"id": 3}, {"id": 4}, {"id": 5}, {"id": 6}, {"id": 7}]},
            {"id": 2, "t": [{"id": 200, "rare": 1}]}, {"id": 4, "t": [{"id": 400, "rare": 1}]}]})"));
    }

    /// Stages 11 and 12 in area 1, then 21 in area 2, then 31 in area 3.
    static void loadChain(ZRMStageManager& family) {
        // The treasures have to be there for the chain to be locked at all, because a stage with
        // nothing to win counts as cleared. Each stagecondition names the stage that must be
        // cleared first.
        loadTreasures();
        family.loadAreaData(Json::parse(R"({"area": [{"id": 1}, {"id": 2}, {"id": 3}]})"));
        family.loadStageData(Json::parse(R"({"stage": [
            {"id": 11, "area": 1, "category": 2}, {"id": 12, "area": 1, "category": 3, "stagecondition": 11},
            {"id": 21, "area": 2, "category": 4, "stagecondition": 12},
            {"id": 31, "area": 3, "category": 10, "stagecondition": 21}]})"));
    }

    static std::vector<ZRMAreaShowType> areaStates() {
        std::vector<ZRMAreaShowType> states;
        for (const ZRMAreaData* area : stages().getAreas()) states.push_back(ZRMStageUtils::getAreaShowType(area));
        return states;
    }

    std::string marksFile() const {
        return Files::read(writable().path() + "zrm_j_self_treasure_new.json").value_or("(none)");
    }
};

TEST_F(World, EachFamilyReadsItsOwnPartOfTheSameRows) {
    const Json answer = Json::parse(R"({
        "area": [{"id": 99, "name": "Cove", "description": "Wet", "x": 12.9, "y": -3.7, "linkpicture": "a",
            "linkpictureurl": "b", "confirmmessage": "c", "confirmbtnok": "d", "confirmbtncancel": "e"}],
        "stage": [{"id": 1, "area": 99, "category": 2, "stagecondition": 3, "name": "Reef", "description": "Sharp",
            "holemin": 4, "holemax": 5, "enemymin": 6, "enemymax": 7, "movemin": 0.5, "movemax": 1.5, "kpratio": 0.25,
            "kpval": 8, "toolratio": 0.125, "rareratio": 0.75, "x": 12.5, "y": 13.5, "stamina": 9,
            "turn": 10, "tool": 11, "levelmax": 13, "levelmin": 12, "boss": 14, "stageindex": 15}]})");
    // hunt marks the families that read the category, the condition and the enemy and move ranges;
    // the other two leave those fields at 0 although the row has them. The online family also
    // ignores stamina.
    const struct {
        ZRMStageManager* family;
        ZRMAreaShowType kind;
        bool hunt;
        int stamina;
    } families[] = {
        {&stages(), ZRMAreaShowType::Shop, true, 9},
        {&event(), ZRMAreaShowType::Event, true, 9},
        {ZRMBossStageManager::sharedManager(), ZRMAreaShowType::Boss, false, 9},
        {ZRMStageOnlineManager::sharedManager(), ZRMAreaShowType::Online, false, 0},
    };
    for (const auto& [family, kind, hunt, stamina] : families) {
        SCOPED_TRACE(static_cast<int>(kind));
        family->loadAreaData(answer);
        family->loadStageData(answer);

        const ZRMAreaData& area = *family->getArea(99);
        // Area positions are whole numbers, cut towards zero: 12.9 becomes 12 and -3.7 becomes -3.
        // Stages keep their fractions.
        EXPECT_EQ(std::tie(area.name, area.description, area.x, area.y), std::tuple("Cove", "Wet", 12, -3));
        EXPECT_EQ(ZRMStageUtils::getAreaShowType(&area), kind);

        const ZRMStageData& s = *family->getStage(1);
        EXPECT_EQ(std::tie(s.area, s.name, s.description, s.x, s.y), std::tuple(99, "Reef", "Sharp", 12.5f, 13.5f));
        EXPECT_EQ(std::tie(s.holemin, s.holemax, s.kpval, s.stamina), std::tuple(4, 5, 8, stamina));
        EXPECT_EQ(std::tie(s.kpratio, s.toolratio, s.rareratio), std::tuple(0.25f, 0.125f, 0.75f));
        EXPECT_EQ(std::tie(s.category, s.stagecondition, s.enemymin, s.enemymax, s.movemin, s.movemax),
                  hunt ? std::tuple(2, 3, 6, 7, 0.5f, 1.5f) : std::tuple(0, 0, 0, 0, 0.f, 0.f));
        EXPECT_EQ(std::tuple(s.isBossStage(), s.isEventStage(), s.isOnlineStage()),
                  std::tie(area.isBoss, area.isEvent, area.isOnline));
    }

    // The cast to a reference throws std::bad_cast if the boss family creates plain stages.
    const auto& boss = dynamic_cast<ZRMBossStageData&>(*ZRMBossStageManager::sharedManager()->getStage(1));
    EXPECT_EQ(std::tuple(boss.getTurnCount(), boss.getToolID(), boss.getToolLevelMin(), boss.getToolLevelMax(),
                         boss.getBossID(), boss.getBossStageIndex()),
              std::tuple(10, 11, 12, 13, 14, 15));
    const auto& link = dynamic_cast<ZRMEventAreaData&>(*event().getArea(99));
    EXPECT_EQ(link.linkpicture + link.linkpictureurl + link.confirmmessage + link.confirmbtnok + link.confirmbtncancel,
              "abcde");
}

TEST_F(World, DropTablesGoToTheLoadedStagesOfTheirOwnFamily) {
    loadChain(stages());
    const Json answer = Json::parse(R"({"toolratio": [{"stage": 77, "tools": [{"tool": 9}]},
        {"stage": 11, "tools": [{"tool": 5, "level": 2, "ratio": 7.9, "rare": 1}, {"tool": 6, "rare": 2}]}]})");
    // The event family has no stages loaded, so these rows must pass it by, just as the row for
    // stage 77 is passed by in the ordinary family.
    event().loadStageToolRatioData(answer);
    stages().loadStageToolRatioData(answer);

    const auto& drops = stages().getStage(11)->toolRatios;
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(std::tie(drops[0]->tool, drops[0]->level, drops[0]->ratio, drops[0]->rare), std::tuple(5, 2, 7, true));
    EXPECT_FALSE(drops[1]->rare);
}

TEST_F(World, EachRareTreasureOpensTheWayOn) {
    using enum ZRMAreaShowType;
    loadChain(stages());
    // Area 1 has a stage to play, area 2 comes next and shows as a silhouette, and area 3 is one
    // step further and stays hidden.
    EXPECT_EQ(areaStates(), (std::vector{Open, Silhouette, Hidden}));
    EXPECT_EQ(ZRMStageUtils::getStageShowType(12), ZRMStageShowType::Locked);
    EXPECT_FALSE(ZRMTreasureUtils::isShowCategoryName(3));

    treasures().addTreasure(200);
    // Treasure 200 clears stage 11 and opens stage 12, but area 1 is not finished until 12 is
    // cleared as well, so the areas stay as they were. The name of category 3 already shows,
    // before its treasure is won, because its stage can now be played.
    EXPECT_EQ(areaStates(), (std::vector{Open, Silhouette, Hidden}));
    EXPECT_EQ(ZRMStageUtils::getStageShowType(12), ZRMStageShowType::Playable);
    EXPECT_TRUE(ZRMTreasureUtils::isShowCategoryName(3));

    treasures().addTreasure(300);
    EXPECT_EQ(areaStates(), (std::vector{Cleared, Open, Silhouette}));
    EXPECT_EQ(ZRMStageUtils::getAreaPrev(2), stages().getArea(1));
    EXPECT_EQ(ZRMStageUtils::getAreaPrev(1), nullptr);
}

TEST_F(World, AStageWithNothingToWinCountsAsCleared) {
    loadTreasures();
    // Category 55 is not in the catalogue, and stage 2 is not loaded at all. Both stages must
    // count as cleared, or a stage waiting for one of them would stay locked.
    stages().loadStageData(Json::parse(R"({"stage": [{"id": 1, "category": 55}]})"));
    EXPECT_TRUE(ZRMStageUtils::isClearStage(1));
    EXPECT_TRUE(ZRMStageUtils::isClearStage(2));
    EXPECT_EQ(ZRMStageUtils::getStageShowType(2), ZRMStageShowType::Playable);
}

TEST_F(World, OfTwoStagesThatFitTheOneLoadedFirstIsTheAnswer) {
    stages().loadStageData(Json::parse(
        R"({"stage": [{"id": 9, "stagecondition": 1, "category": 2}, {"id": 5, "stagecondition": 1, "category": 2}]})"));
    EXPECT_EQ(ZRMStageUtils::getStageNext(1)->id, 9);
    // Loading adds to the family instead of replacing it: stage 5 remains, and stage 9, read
    // again, now ranks behind it.
    stages().loadStageData(Json::parse(R"({"stage": [{"id": 9, "stagecondition": 1, "category": 2}]})"));
    EXPECT_EQ(ZRMStageUtils::getStageWithCategory(2)->id, 5);
}

TEST_F(World, TwoLockedAreasThatLeadIntoEachOtherStayHidden) {
    loadTreasures();
    stages().loadAreaData(Json::parse(R"({"area": [{"id": 1}, {"id": 2}]})"));
    // Each stage waits for the other, so neither area can open. Following the conditions backwards
    // leads round in a circle here, and the lookup has to end all the same.
    stages().loadStageData(Json::parse(R"({"stage": [{"id": 11, "area": 1, "category": 2, "stagecondition": 21},
                                                     {"id": 21, "area": 2, "category": 3, "stagecondition": 11}]})"));
    EXPECT_EQ(areaStates(), std::vector(2, ZRMAreaShowType::Hidden));
}

TEST_F(World, TheEventHasItsOwnProgressAndItsOwnRangesOfIds) {
    loadChain(event());
    EXPECT_FALSE(ZRMStageUtils::isClearStageEvent(11));
    EXPECT_EQ(ZRMStageUtils::getStageShowTypeEvent(12), ZRMStageShowType::Locked);
    EXPECT_EQ(ZRMStageUtils::getStagePrevEvent(21), ZRMStageUtils::getStageWithCategoryEvent(3));
    EXPECT_EQ(ZRMStageUtils::getStageNextEvent(12)->id, 21);
    EXPECT_EQ(ZRMStageUtils::getAreaPrevEvent(3)->id, 2);
    EXPECT_EQ(ZRMStageUtils::getStageNext(12), nullptr);

    // Both ranges include their ends, 300 to 400 and 3 to 4.
    event().loadEventInfo(Json::parse(R"({"eventinfo": {"treasureeventidstart": 300, "treasureeventidend": 400,
        "treasureeventcategoryidstart": 3, "treasureeventcategoryidend": 4}})"));
    // An answer without eventinfo leaves the ranges as they are.
    event().loadEventInfo(Json::parse("{}"));
    for (const int category : {2, 3, 4, 10}) {
        const bool inEvent = category == 3 || category == 4;
        EXPECT_EQ(treasures().getTreasureData(100 * category)->isEventTreasure(), inEvent);
        // The name of an event category shows without progress: category 3 belongs to stage 12,
        // which is still locked in the event.
        EXPECT_EQ(ZRMTreasureUtils::isShowCategoryName(category), inEvent);
    }
}

TEST_F(World, TheCollectionIsOrderedByIdAndCountsKinds) {
    loadTreasures();
    // Treasure 55 is not in the catalogue and is left out. The total checked at the end goes by
    // kinds, so two pieces of 1000 and five of 2 make 2, not 7.
    treasures().loadSelfData(
        Json::parse(R"({"list": [{"no": 1000, "count": 2}, {"no": 2, "count": 5}, {"no": 55, "count": 1}]})"));

    const ZRMTreasureCategoryData& shells = *treasures().getCategoryDataWithIndex(3);
    EXPECT_EQ(std::tie(shells.id, shells.position, shells.name, shells.rareTreasureId),
              std::tuple(10, 3, "Shells", 1000));
    // There are six places for normal treasures, filled in the order of the rows, so the seventh,
    // id 7, finds no room. Treasure 2 is among them because rare 2 does not make it rare.
    EXPECT_EQ(shells.normalTreasureIds, (std::array{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(treasures().getCategoryDataWithIndex(0)->id, 2);
    EXPECT_EQ(treasures().getCategoryDataWithIndex(4), nullptr);
    const ZRMTreasureData& pearl = *treasures().getTreasureData(1000);
    EXPECT_EQ(std::tie(pearl.category, pearl.name, pearl.exp, pearl.flash, pearl.count),
              std::tuple(10, "Pearl", 40, true, 2));

    const auto counts = [](int id) {
        return std::tuple(treasures().getRareTreasureTypeHaveNum(id), treasures().getNormalTreasureTypeHaveNum(id),
                          treasures().getNormalTreasureTypeNum(id));
    };
    EXPECT_EQ(counts(10), std::tuple(1, 1, 6));
    EXPECT_EQ(counts(2), std::tuple(0, 0, 0));
    EXPECT_EQ(counts(55), std::tuple(0, 0, 0));
    EXPECT_EQ(treasures().getHaveTreasureCount(), 2);
}

TEST_F(World, ATreasureIsNewFromItsFirstWinUntilItIsLookedAtAlsoAcrossRestarts) {
    loadTreasures();
    // Winning a treasure outside the catalogue and looking at one that is not new both leave the
    // file unwritten.
    treasures().addTreasure(55);
    treasures().showNewTreasure(300);
    EXPECT_EQ(marksFile(), "(none)");

    for (const int id : {300, 6}) treasures().addTreasure(id);
    EXPECT_EQ(marksFile(), "{\"list\":[\n{\"treasureid\":300},\n{\"treasureid\":6}]}");
    treasures().showNewTreasure(300);
    // Treasure 300 is already held, so winning it a second time does not make it new again.
    treasures().addTreasure(300);

    // The purge drops what the manager holds in memory, so from here on the marks have to come
    // from the file.
    ZRMTreasureManager::purge();
    loadTreasures();
    EXPECT_FALSE(treasures().isNewCategory(3));
    EXPECT_FALSE(treasures().isNewCategory(55));
    // Switching the check off merely hides the marks: switching it on again brings the one of
    // treasure 6 back.
    treasures().setIsNewCheck(false);
    EXPECT_FALSE(treasures().isNewCategory(10));
    treasures().setIsNewCheck(true);
    EXPECT_TRUE(treasures().isNewCategory(10));

    treasures().showNewTreasure(6);
    EXPECT_EQ(marksFile(), "{\"list\":[\n]}");
}

TEST_F(World, AMarksFileOfAnotherShapeLosesOnlyItsBadEntries) {
    // The bare number, the text id and the empty object are dropped. Id 55 is kept although the
    // catalogue lacks it, and the next win rewrites the file with what is left.
    writable().write("zrm_j_self_treasure_new.json", R"({"list": [7, {"treasureid": "300"}, {"treasureid": 55}, {}]})");
    loadTreasures();
    treasures().addTreasure(200);
    EXPECT_EQ(marksFile(), "{\"list\":[\n{\"treasureid\":55},\n{\"treasureid\":200}]}");
}

TEST_F(World, EnemiesAreDrawnByWeightWithOneRandomNumberEach) {
    enemies().loadData(Json::parse(R"({"enemy": [{"id": 4, "stage": 1, "ratio": 0}, {"id": 1, "stage": 1, "ratio": 5.9},
        {"id": 8, "stage": 1, "ratio": 9, "boss": 1}, {"id": 2, "stage": 1, "ratio": 3, "boss": 2},
        {"id": 9, "stage": 2, "ratio": 9}, {"id": 3, "stage": 1, "ratio": 2}]})"));
    // The ratios 5.9, 3 and 2 count as 5, 3 and 2, together 10, so draws 0 to 4 give enemy 1, 5 to
    // 7 enemy 2, and 8 and 9 enemy 3. Enemy 4 has no weight, 8 is a boss and 9 belongs to another
    // stage; a boss value of 2 leaves enemy 2 an ordinary one.
    constexpr int EnemyByDraw[] = {1, 1, 1, 1, 1, 2, 2, 2, 3, 3};
    std::vector<int> expected, drawn;
    srand48(1);
    for (int i = 0; i < 100; ++i) expected.push_back(EnemyByDraw[lrand48() % 10]);
    // The same seed repeats the sequence, so an additional random number taken by getEnemy would
    // shift the draws after it. Both loops use one generator and therefore must not be merged.
    srand48(1);
    for (int i = 0; i < 100; ++i) drawn.push_back(enemies().getEnemy(1, false)->id);
    EXPECT_EQ(drawn, expected);
}

TEST_F(World, WhereNothingCanBeDrawnTheFirstEnemyOrNoneFights) {
    enemies().loadData(Json::parse(R"({"enemy": [{"id": 2, "stage": 1}, {"id": 1, "stage": 1},
        {"id": 4, "stage": 2, "boss": 1, "name": "Hook", "str": 60, "hitlevel": 3, "randratio": 7.9, "combodefenceratio": 8},
        {"id": 3, "stage": 2, "boss": 1}]})"));
    enemies().loadToolData(Json::parse(R"({"enemytool": [{"enemy": 55},
        {"enemy": 4, "id": 1, "tool": 2, "level": 3, "type": 4, "v1": 5, "v2": 6, "v3": 7, "v4": 8, "v5": 9}]})"));
    // No enemy of stage 1 has a ratio, so the weights add up to 0 and the first one loaded fights:
    // id 2, not the lowest id.
    EXPECT_EQ(enemies().getEnemy(1, false)->id, 2);
    EXPECT_EQ(enemies().getEnemy(1, true), nullptr);
    // Stage 2 has bosses alone, and they do not stand in for an ordinary enemy.
    EXPECT_EQ(enemies().getEnemy(2, false), nullptr);

    const ZRMEnemyData& boss = *enemies().getEnemy(2, true);
    // randratio is compared as a floating-point value but loses its fraction on loading: 7.9
    // becomes 7.
    EXPECT_EQ(std::tie(boss.name, boss.str, boss.hitlevel, boss.randratio, boss.combodefenceratio),
              std::tuple("Hook", 60, 3, 7., 8.));
    const ZRMEnemyToolData& t = *boss.tools.at(0);
    EXPECT_EQ((std::array{t.id, t.tool, t.level, t.type, t.v1, t.v2, t.v3, t.v4, t.v5}),
              (std::array{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace
