/*
 * Exercises the player's tool box and the smith together: catalogue lookups, sorting, ready slots,
 * sales and strengthening. The fixture loads catalogue, level rows and box from JSON; requests go
 * to a loopback server and are finished by step(), during which the delegate methods append to
 * results. Tools are addressed by their position in the current order, so the helpers look an id
 * up anew for each use, since sorting, loading and removing shift positions.
 */
#include "api/ZRMAPI.h"
#include "data/ZRMSmithManager.h"
#include "data/ZRMSmithUtils.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "data/ZRMToolUtils.h"
#include "tests/support/ApiTest.h"

namespace {

using Ids = std::vector<std::int64_t>;
using Result = ZRMAPIResultType;

/// A use tool (1), two equip tools (2, 3) and one of a further category (4), with one copy or two of each in the box.
class Tools : public ApiTest, public ZRMToolManagerAPIDelegate, public ZRMSmithManagerAPIDelegate {
protected:
    Tools() {
        box().loadMasterData(Json::parse(R"({"tool": [
            {"id": 1, "category": 1, "kp": 10, "name": "Rum"},
            {"id": 2, "category": 2, "kp": 100, "description": "Stabs.", "description2": "@5 @4 @3 @2 @1 @1"},
            {"id": 3, "category": 2, "kp": 300},
            {"id": 4, "category": 3, "kp": 400}]})"));
        // Rows come out of level order, level 1 of tool 2 comes twice, and tool 9 has a level but
        // no catalogue entry; the tests below rely on these irregularities.
        box().loadMasterLevelData(Json::parse(R"({"toollevel": [
            {"tool": 1, "skill": [{"level": 1, "str": 0, "rarelevel": 3}]},
            {"tool": 2, "skill": [{"level": 10, "str": 50}, {"level": 1, "str": 99}, {"level": 1, "str": 5},
                {"level": 2, "str": 20, "type": 6, "rarelevel": 1, "value1": 7, "value2": 8, "value3": 9, "value4": 10, "value5": -11}]},
            {"tool": 3, "skill": [{"level": 1, "str": 20, "rarelevel": 2}]},
            {"tool": 4, "skill": [{"level": 1, "str": 30, "rarelevel": 1}]},
            {"tool": 9, "skill": [{"level": 1}]}]})"));
        loadBox();
    }

    static ZRMToolManager& box() { return *ZRMToolManager::sharedManager(); }
    static ZRMSmithManager& smith() { return *ZRMSmithManager::sharedManager(); }

    // Tools 30 and 21 both claim slot 2, one id needs more than 32 bits, and the list follows none
    // of the sort orders tested below.
    static void loadBox() {
        box().loadSelfData(Json::parse(R"({"list": [
            {"id": 30, "toolid": 3, "level": 1, "ready": 2}, {"id": 21, "toolid": 2, "level": 1, "ready": 2},
            {"id": 5000000000, "toolid": 1, "level": 1, "ready": 5}, {"id": 40, "toolid": 4, "level": 1},
            {"id": 22, "toolid": 2, "level": 2}]})"));
        box().setReadyToolsPrev();
    }

    static Ids order() {
        Ids ids;
        for (int index = 0; const ZRMToolData* tool = box().getSelfToolDataAtIndex(index); ++index)
            ids.push_back(tool->id);
        return ids;
    }
    static int indexOf(std::int64_t id) {
        const Ids ids = order();
        return static_cast<int>(std::ranges::find(ids, id) - ids.begin());
    }
    static ZRMToolData* owned(std::int64_t id) { return box().getSelfToolDataAtIndex(indexOf(id)); }

    /// Has the smith work on two tools of the box, and applies an outcome as the hub does.
    void strengthen(std::int64_t base, std::int64_t material, const std::string& answer) {
        smith().loadData(Json::parse(R"({"smith": [{"id": 6, "kp": 100, "changekp": 1}]})"));
        server.answer("/api/onSmith.api", {.body = answer});
        box().setSmithToolFirst(owned(base));
        box().setSmithToolSecond(owned(material));
        smith().smithSelectTools(this, smith().getSmithData(0), box().getSmithToolFirst(), box().getSmithToolSecond());
        // The answer arrives during this step, so results must not be read earlier. The outcome
        // reaches box and status through the separate call that follows, made only if the server
        // agreed.
        step();
        if (results.back().second == Result::OK) ZRMSmithUtils::updateSmithInfo();
    }

    void didEndReadyTool(ZRMAPIRequest*, ZRMAPIError*, const Json&, Result result) override {
        results.emplace_back("ready", result);
    }
    void didEndSaleTool(ZRMAPIRequest*, ZRMAPIError* error, const Json& root, Result result) override {
        // An error object comes exactly with Failed; a refusal or maintenance still hands over the
        // parsed answer.
        EXPECT_EQ(error != nullptr, result == Result::Failed);
        EXPECT_EQ(root.exists(), result != Result::Failed);
        results.emplace_back("sale", result);
    }
    void didEndSmithSelectTool(ZRMAPIRequest*, ZRMAPIError*, const Json&, Result result) override {
        results.emplace_back("smith", result);
    }

    using Results = std::vector<std::pair<std::string, Result>>;
    Results results;
};

TEST_F(Tools, TheCatalogueAnswersForWhatItHasAndWhatItLacks) {
    EXPECT_EQ(box().getMasterData(1)->name, "Rum");
    EXPECT_EQ(box().getMasterLevelData(2, 1)->str, 5); // the later of two rows
    EXPECT_EQ(box().getMasterLevelData(2, 2)->type, 6);
    EXPECT_EQ(box().getMasterLevelData(9, 1), nullptr);
    EXPECT_EQ(box().getMasterLevelMax(2), 10);
    EXPECT_EQ(box().getMasterLevelMax(9), 1);

    // The price is kp times level: 100 x 2 = 200. The placeholders @1 to @5 take value1 to value5,
    // one occurrence each, so the second @1 stays. Level 3 of tool 2 has no row and therefore no
    // rarity or description, but still a price.
    const struct {
        ZRMToolData* tool;
        int rarity, price;
        const char* description;
    } cases[] = {
        {ZRMToolData::create(2, 2), 2, 200, "Stabs.-11 10 9 8 7 @1"},
        {ZRMToolData::create(2, 3), 0, 300, ""},
        {ZRMToolData::create(9, 1), 0, 0, ""},
        {nullptr, 0, 0, ""},
    };
    for (const auto& [tool, rarity, price, description] : cases) {
        EXPECT_EQ(box().getRareLevel(tool), rarity);
        EXPECT_EQ(box().getToolSaleValue(tool), price);
        EXPECT_EQ(ZRMToolUtils::makeToolDescription(tool), description);
    }
}

TEST_F(Tools, EveryOrderHoldsAllToolsAndSurvivesAReload) {
    using enum ZRMToolsSortType;
    // Kind goes by tool id, then by higher level first. Strength 20 is shared by 22 and 30, which
    // keep that order in both directions. In Rarity the use tool comes last although its rarelevel
    // of 3 is the highest.
    const std::pair<ZRMToolsSortType, Ids> orders[] = {
        {Acquisition, {21, 22, 30, 40, 5'000'000'000}}, {Kind, {5'000'000'000, 22, 21, 30, 40}},
        {StrHigh, {40, 22, 30, 21, 5'000'000'000}},     {StrLow, {5'000'000'000, 21, 22, 30, 40}},
        {Rarity, {30, 22, 40, 21, 5'000'000'000}},
    };
    for (const auto& [type, expected] : orders) {
        EXPECT_TRUE(box().setSortType(type));
        EXPECT_EQ(order(), expected);
        EXPECT_FALSE(box().setSortType(type));
        EXPECT_FALSE(box().setSortType(None));
        loadBox();
        EXPECT_EQ(order(), expected);
    }
}

TEST_F(Tools, EqualToolsComeOutInTheSameOrderOnEveryPlatform) {
    // Without a toolid these tools compare as equal, so the result shows how the sort itself
    // treats ties. It is not the order of the list: a stable sort would give 1 to 5, and std::sort
    // promises no particular order.
    box().loadSelfData(Json::parse(R"({"list": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}]})"));
    EXPECT_EQ(order(), (Ids{4, 5, 3, 1, 2}));
}

TEST_F(Tools, OnlyAnAnswerWithAListReplacesTheBox) {
    for (const char* answer : {R"({"status": "OK"})", R"({"list": {}})"}) box().loadSelfData(Json::parse(answer));
    EXPECT_EQ(box().getToolSelfCount(), 5);
    EXPECT_EQ(box().getReadyTool(2), owned(21));

    // An empty list is a valid answer, unlike a missing one, and clears the ready slots along with
    // the box.
    box().loadSelfData(Json::parse(R"({"list": []})"));
    EXPECT_EQ(box().getToolSelfCount(), 0);
    EXPECT_EQ(box().getReadyTool(2), nullptr);
}

TEST_F(Tools, TheReadySlotsAreSentOnlyOnceTheyHaveChanged) {
    EXPECT_EQ(std::pair(owned(30)->number, owned(21)->number), std::pair(0, 2)); // the later one took the slot
    EXPECT_FALSE(box().isReadyTool(owned(30)));
    EXPECT_EQ(box().getReadyToolIndex(owned(5'000'000'000)), 5);

    // Tool 21 moves to slot 1 and then leaves the box. Although slot 2 held it at loading, this is
    // no change to send: the call returns true and no request goes out.
    box().setReadyTool(1, owned(21));
    box().removeToolData(owned(21));
    EXPECT_TRUE(box().saveReadyData(this));
    step();
    EXPECT_TRUE(server.requests().empty());

    server.answer("/api/onReadyEnd.api", {.body = R"({"status": "OK"})"});
    // Now slot 3 differs. The request carries all five slots, with 0 for the empty ones, among
    // them the two that tool 21 had held.
    box().setReadyTool(3, owned(40));
    box().saveReadyData(this);
    step();
    EXPECT_EQ(server.requests().at(0).body, "ready1=0&ready2=0&ready3=40&ready4=0&ready5=5000000000");
    EXPECT_EQ(results, (Results{{"ready", Result::OK}}));
}

TEST_F(Tools, ASaleTakesTheSelectionInTheOrderOfChoosing) {
    box().setAllSelectOFF();
    for (const int id : {40, 30, 22}) box().setSelect(indexOf(id), true);
    box().setSelect(indexOf(30), false);
    box().setSelect(99, true);

    Array<ZRMToolData> selected;
    box().getSelectTools(selected);
    EXPECT_EQ(selected, (Array<ZRMToolData>{owned(40), owned(22)}));
    // Tool 40 brings 400 x 1 and tool 22 brings 100 x 2; the deselected 30 and the index beyond
    // the box add nothing.
    EXPECT_EQ(box().getSelectTotalKP(), 600);

    box().saleSelectTools(nullptr);
    step();
    EXPECT_EQ(server.requests().at(0).body, "zorumatoolid1=40&zorumatoolid2=22&zorumatoolid3=0&zorumatoolid4=0&"
                                            "zorumatoolid5=0&zorumatoolid6=0&zorumatoolid7=0&zorumatoolid8=0");
    box().setAllSelectRemove();
    EXPECT_EQ(order(), (Ids{5'000'000'000, 21, 30}));
}

TEST_F(Tools, HoweverASaleEndsTheListenerHearsAndTheOverlayGoes) {
    // A missing status is a refusal like NG, since the answer could be read; unreadable text, an
    // HTTP error and a lost connection all fail.
    const std::pair<LoopbackHttpServer::Answer, Result> cases[] = {
        {{.body = R"({"status": "OK"})"}, Result::OK},
        {{.body = R"({"status": "NG"})"}, Result::Refused},
        {{.body = "{}"}, Result::Refused},
        {{.body = R"({"status": "MAINTE"})"}, Result::Maintenance},
        {{.body = "<html>"}, Result::Failed},
        {{.status = 500}, Result::Failed},
        {{.fault = LoopbackHttpServer::Fault::Drop}, Result::Failed},
    };
    for (const auto& [answer, expected] : cases) {
        server.answer("/api/onSaleTool.api", answer);
        box().saleSelectTools(this);
        EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 1);
        step();
        EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);
        EXPECT_EQ(std::exchange(results, {}), (Results{{"sale", expected}}));
        // The sale itself leaves the box alone, even when it is OK; taking the tools out is a
        // separate call, setAllSelectRemove.
        EXPECT_EQ(box().getToolSelfCount(), 5);
    }
}

TEST_F(Tools, ARecipeFollowsTheLevelOnlyWhereItSaysSo) {
    smith().loadData(Json::parse(R"({"smith": [{"kp": 100, "success": 80, "changekp": 1, "changesuccess": 2},
                                               {"kp": 100, "success": 80, "changekp": 2, "changesuccess": 1}]})"));
    const auto terms = [](int recipe, const ZRMToolData* tool) {
        const ZRMSmithData* data = smith().getSmithData(recipe);
        return std::pair(ZRMSmithUtils::getSmithKP(data, tool), ZRMSmithUtils::getSmithSuccess(data, tool));
    };
    // At level 5 changekp 1 makes the fee 100 x 5 = 500, while 2 leaves it at 100; changesuccess 1
    // lowers the chance from 80 to 76, while 2 leaves it alone. There is no third recipe, so its
    // terms are 0.
    EXPECT_EQ(terms(0, ZRMToolData::create(2, 5)), std::pair(500, 80));
    EXPECT_EQ(terms(1, ZRMToolData::create(2, 5)), std::pair(100, 76));
    EXPECT_EQ(terms(2, ZRMToolData::create(2, 5)), std::pair(0, 0));
    EXPECT_EQ(terms(0, nullptr), std::pair(0, 0));
}

TEST_F(Tools, TheSmithTakesItsFeeAndTheMaterialWhateverBecomesOfTheBase) {
    // The fee is 100 times the level of the base: 200 for tool 22, 100 for tool 30. The material
    // goes in each case, leaving four of five tools; broken takes the base as well. A level does
    // not sink below 1, and an unknown outcome leaves it as it was.
    const struct {
        const char* outcome;
        int base, fee, levelAfterwards, toolsLeft;
    } cases[] = {
        {"success", 22, 200, 3, 4}, {"nothing", 22, 200, 2, 4}, {"down", 22, 200, 1, 4},
        {"down", 30, 100, 1, 4},    {"broken", 22, 200, 2, 3},  {"unheard of", 22, 200, 2, 4},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.outcome);
        loadBox();
        ZRMStatusManager::sharedManager()->setKP(1000);
        strengthen(expected.base, 21, fmt::format(R"({{"status": "OK", "result": "{}"}})", expected.outcome));

        EXPECT_EQ(server.requests().back().body, fmt::format("smithid=6&toolbaseid={}&toolmateid=21", expected.base));
        EXPECT_EQ(ZRMStatusManager::sharedManager()->getKP(), 1000 - expected.fee);
        // The last base must stay readable after it has left the box, as it does in the broken
        // case.
        EXPECT_EQ(smith().getBaseLastSelect()->level, expected.levelAfterwards);
        EXPECT_EQ(box().getToolSelfCount(), expected.toolsLeft);
        EXPECT_EQ(box().getReadyTool(2), nullptr);
    }
}

TEST_F(Tools, ARefusedSmithKeepsTheLastOutcomeAndMissingPicksAreSkipped) {
    strengthen(22, 21, R"({"status": "OK", "result": "broken"})");
    // The word success in a refused answer must not replace broken, and strengthen() applies
    // nothing, so 30 and 40 stay.
    strengthen(30, 40, R"({"status": "NG", "result": "success"})");
    EXPECT_EQ(results, (Results{{"smith", Result::OK}, {"smith", Result::Refused}}));
    EXPECT_EQ(smith().getLastResult(), ZRMSmithResultType::Broken);

    box().resetSmithToolFirst();
    box().resetSmithToolSecond();
    // The last result is still Broken, but with both picks reset there is nothing to take away.
    ZRMSmithUtils::updateSmithInfo();
    EXPECT_EQ(box().getToolSelfCount(), 3);
}

} // namespace
