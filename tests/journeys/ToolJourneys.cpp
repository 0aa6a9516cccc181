// The tool box, with its sale and its smith, and the ready slots.

#include "data/ZRMToolManager.h"
#include "map/ready/ZRMReadyLayer.h"
#include "tests/support/Journey.h"
#include "tools/box/ZRMToolsLayer.h"
#include "tools/smith/ZRMToolsSmithCellLayer.h"

namespace {

using server::Fault;
using server::SmithOutcome;
using Mode = ZRMToolDispType;

// What a new player owns.
constexpr std::int64_t EquippedDaggers = 1, SpareDaggers = 2, EquippedBread = 3;
// Kinds of tool, as grantTool takes them, unlike the ids of single owned tools above.
constexpr int Bread = 4, Octopus = 13;

constexpr const char* OK = "zrm_r_tool_btn_ok";
constexpr const char* Close = "zrm_r_common_btn_close.png";
constexpr const char* Return = "zrm_r_common_btn_return";
constexpr const char* Retry = "zrm_r_common_alert_button_retry";

class ToolJourney : public Journey {
protected:
    // What the client believes is in the box; the tests hold it against the server's own record.
    static ZRMToolManager& box() { return *ZRMToolManager::sharedManager(); }

    /// Lets the slides end.
    void settle() { wait(0.5f); }
    void press(const std::string& name) {
        tap(name);
        settle();
    }

    /// The topmost cell that shows the owned tool.
    static ZRMToolCellLayer* cellOf(std::int64_t id) {
        const auto cells = findAll<ZRMToolCellLayer>();
        // Searches from the end, because later nodes lie on top: with a detail layer open over the
        // grid, the same tool can be shown by more than one cell.
        const auto cell =
            std::find_if(cells.rbegin(), cells.rend(), [id](auto* each) { return each->getTool()->id == id; });
        if (cell == cells.rend()) throw DriveError("No cell shows tool #" + std::to_string(id));
        return *cell;
    }
    void tapTool(std::int64_t id) {
        tap(cellOf(id));
        settle();
    }

    // Grants eleven tools, which makes 14 with the three a new player owns. The levels run from 1
    // to 3: kind 7, for example, gets 1 + 7 % 3 = 2. The ids come back in the order of the list,
    // and tests pick from them by position.
    std::vector<std::int64_t> grantAssortment() {
        std::vector<std::int64_t> ids;
        for (const int tool : {2, 3, 5, 7, 10, 12, 17, 21, 29, 50, 76})
            ids.push_back(server().grantTool({tool, 1 + tool % 3}));
        return ids;
    }
};

TEST_F(ToolJourney, OneToolIsSoldFromItsDetails) {
    startAtHub([&] { grantAssortment(); });
    openTab(ZRMMenuTypeTools);
    snap("box");
    const std::int64_t kp = server().player().kp;

    // An equipped tool can be looked at but not sold, so the sale layer explains this and offers
    // no OK button.
    tapTool(EquippedBread);
    EXPECT_FALSE(sees("zrm_r_tool_btn_strengthen"));
    press("zrm_r_tool_btn_sale");
    EXPECT_TRUE(sees("message_cannot_be_sold"));
    snap("sale-refused");
    EXPECT_FALSE(sees(OK));
    press(Close);

    tapTool(SpareDaggers);
    snap("detail");
    press("zrm_r_tool_btn_sale");
    snap("sale-one");
    // Read before the sale, since afterwards no cell shows the tool any more.
    const int price = box().getToolSaleValue(cellOf(SpareDaggers)->getTool());
    server().failOnce("onSaleTool.api", Fault::NoConnection);
    press(OK);
    // After the lost connection the box still holds all 14 tools; the client must not remove one
    // before the server has agreed.
    EXPECT_EQ(box().getToolSelfCount(), 14);
    press(Retry);

    untilGone("ZRMToolsSaleDetailLayer");
    EXPECT_TRUE(sees("13/30"));
    EXPECT_EQ(findAll<ZRMToolCellLayer>().size(), 13u);
    EXPECT_EQ(server().player().kp, kp + price);
    expectClientAndServerAgree();
}

TEST_F(ToolJourney, UpToEightToolsAreSoldAtOnce) {
    std::vector<std::int64_t> ids;
    startAtHub([&] { ids = grantAssortment(); });
    openTab(ZRMMenuTypeTools);
    press("zrm_r_tool_btn_sale");
    snap("sale-empty");
    press(OK);
    EXPECT_FALSE(sees("ZRMToolsSaleSelectDetailLayer")) << "nothing is picked yet";

    // Equipped, so this tap must not count. Had it taken the first place, the number 1 would not
    // move to ids[1] further down.
    tapTool(EquippedDaggers);
    // Nine taps for eight places: the last one, ids[8], is turned away and its cell disabled.
    for (int i = 0; i < 9; ++i) tapTool(ids[i]);
    EXPECT_TRUE(sees("8/8"));
    EXPECT_EQ(cellOf(ids[8])->getType(), Mode::Disabled);
    snap("sale-full");

    // Dropping the first moves the others up and makes room for another.
    tapTool(ids[0]);
    EXPECT_EQ(lookFor("zrm_r_tool_select_1.png").at(0).node->parent(), cellOf(ids[1]));
    tapTool(ids[8]);
    // The first OK opens the list of picked tools, the second sells them.
    press(OK);
    snap("sale-eight");
    press(OK);

    untilGone("ZRMToolsSaleInfoLayer");
    // Sold are ids[1] to ids[8], so 14 - 8 = 6 remain: the three first tools, ids[0], ids[9] and
    // ids[10].
    EXPECT_TRUE(sees("6/30"));
    EXPECT_EQ(cellOf(ids[0])->getType(), Mode::Normal);
    expectClientAndServerAgree();
}

TEST_F(ToolJourney, ASaleBegunWithOneToolKeepsItThroughASortAndCanBeCalledOff) {
    startAtHub([&] { grantAssortment(); });
    openTab(ZRMMenuTypeTools);
    tapTool(SpareDaggers);
    press("zrm_r_tool_btn_sale");
    // Switches from selling one tool to picking several, and the tool already chosen has to come
    // along as the first pick.
    press("zrm_r_tool_btn_othersale");
    press("zrm_r_tool_btn_sort_parts");
    snap("sort");
    press("zrm_r_tool_btn_rare");
    EXPECT_TRUE(sees("zrm_r_tool_btn_sort_rare"));
    EXPECT_TRUE(sees("1/8"));
    // The pick belongs to the tool, not to a place in the grid, so it has to follow the cell to
    // its new index.
    EXPECT_EQ(cellOf(SpareDaggers)->getType(), Mode::Selected);
    EXPECT_GT(cellOf(SpareDaggers)->getIndex(), 5);

    press("zrm_r_tool_btn_deselect");
    EXPECT_TRUE(sees("0/8"));
    tapTool(SpareDaggers);
    press(Return);
    // Leaving the sale must clear the picks in the shared manager, or they would show up again
    // when the sale is next opened.
    EXPECT_EQ(box().getSelectCound(), 0);
    press("zrm_r_tool_btn_sale");
    EXPECT_TRUE(sees("0/8"));
    EXPECT_EQ(server().callCount("onSaleTool.api"), 0);
}

class SmithJourney : public ToolJourney {
protected:
    /// With two like tools, of which the equipped one is the base.
    void goToTheSmiths(int level, int kp) {
        std::int64_t material = 0;
        startAtHub([&] {
            server().setKp(kp);
            // Base and material share kind and level. The third octopus is one level higher and
            // the spare daggers are of another kind, so both must be disabled as material.
            m_base = server().grantTool({Octopus, level}, 2);
            material = server().grantTool({Octopus, level});
            m_otherLevel = server().grantTool({Octopus, level + 1});
        });
        openTab(ZRMMenuTypeTools);
        tapTool(m_base);
        press("zrm_r_tool_btn_strengthen");
        snap("smith-base");
        press("zrm_r_tool_btn_select");
        snap("smith-grid");
        EXPECT_EQ(cellOf(m_otherLevel)->getType(), Mode::Disabled);
        EXPECT_EQ(cellOf(SpareDaggers)->getType(), Mode::Disabled);
        tapTool(material);
        snap("smith-material");
        press("zrm_r_tool_btn_smith");
    }

    // Counts from 0 in the order the cells are found; an index past the end throws.
    void tapSmith(int index) {
        tap(findAll<ZRMToolsSmithCellLayer>().at(index));
        settle();
    }

    /// 0 when the base is gone.
    int levelOnServer() {
        const auto tools = server().player().tools;
        // Searches a local copy by id, so the base is found whatever its new level is.
        const auto base = std::ranges::find(tools, m_base, &server::OwnedTool::id);
        return base == tools.end() ? 0 : base->kind.level;
    }

    std::int64_t m_base = 0;
    std::int64_t m_otherLevel = 0;
};

struct SmithCase {
    const char* name;
    SmithOutcome outcome;
    int level;
    // 0 stands for a base that was destroyed, matching levelOnServer.
    int levelAfter;
    const char* message;
    // One entry per tool row in the result layer: old and new level if the level changed,
    // otherwise just the one.
    std::vector<int> levelsShown;
};

class SmithOutcomes : public SmithJourney, public testing::WithParamInterface<SmithCase> {};

TEST_P(SmithOutcomes, AreShownAndApplied) {
    const SmithCase& expected = GetParam();
    goToTheSmiths(expected.level, 800);
    tapSmith(0);
    server().forceSmithOutcome(expected.outcome);
    // A plain tap, without the half second that press adds, because the hammering is timed from
    // the moment its layer appears.
    tap(OK);
    until("ZRMToolsSmithResultDetailLayer");
    wait(1.25f);
    snap("smith-hammering");
    EXPECT_FALSE(sees(Close));

    until(expected.message);
    wait(1.5f);
    snap(std::string("smith-") + expected.name);
    std::vector<int> levels;
    for (const auto* row : findAll<ZRMToolsDetailCellLayer>()) levels.push_back(row->getData()->level);
    EXPECT_EQ(levels, expected.levelsShown);

    press(Close);
    EXPECT_TRUE(sees("zrm_r_tool_title"));
    // Six tools were owned. The material is used up in each outcome, leaving 5, and a broken base
    // leaves 4.
    EXPECT_EQ(std::ssize(findAll<ZRMToolCellLayer>()), expected.levelAfter ? 5 : 4);
    EXPECT_EQ(levelOnServer(), expected.levelAfter);
    // The first smith takes 100 of the 800, whatever the outcome.
    EXPECT_EQ(server().player().kp, 700);
    expectClientAndServerAgree();
}

INSTANTIATE_TEST_SUITE_P(, SmithOutcomes,
                         testing::Values(SmithCase{"Success", SmithOutcome::Success, 2, 3, "message_level_up", {2, 3}},
                                         SmithCase{
                                             "Nothing", SmithOutcome::Nothing, 2, 2, "message_nothing_change", {2}},
                                         SmithCase{"Down", SmithOutcome::Down, 2, 1, "message_level_has_fall", {2, 1}},
                                         SmithCase{"Broken", SmithOutcome::Broken, 2, 0, "message_tool_broken", {2}}),
                         [](const auto& each) { return each.param.name; });

TEST_F(SmithJourney, DownAtTheLowestLevelShowsAsNoChangeAndATapSkipsTheHammering) {
    goToTheSmiths(1, 800);
    tapSmith(0);
    server().failOnce("onSmith.api", Fault::ServerError);
    press(OK);
    // Level 1 cannot fall any further, so the prepared answer "down" has to be shown as no change.
    server().answerOnce("onSmith.api", R"({"status": "OK", "result": "down"})");
    press(Retry);

    until("ZRMToolsSmithResultDetailLayer");
    tap(Vec2{160, 150});
    // Two steps after the tap the result must be there, far sooner than the hammering would end by
    // itself.
    step(2);
    EXPECT_TRUE(sees("message_nothing_change"));
    wait(3);
    press(Close);
    EXPECT_FALSE(sees("ZRMToolsSmithResultDetailLayer"));
}

TEST_F(SmithJourney, OnlyASmithWhoCanBePaidStartsAndTheWayBackKeepsThePicks) {
    goToTheSmiths(2, 600);
    snap("smith-list");
    tap(Vec2{264, windowSize().height - 137}); // where the sort button is in the other modes
    settle();
    EXPECT_FALSE(sees("ZRMToolsSortLayer"));

    // The price is above the 600 owned, so the layer gives the reason and has no OK button.
    tapSmith(2);
    snap("smith-too-dear");
    EXPECT_TRUE(sees("message_do_not_have_enough_money"));
    EXPECT_FALSE(sees(OK));
    press(Close);
    tapSmith(1); // asks for the 600 exactly
    snap("smith-confirm");
    EXPECT_TRUE(sees(OK));
    press(Close);

    press(Return);
    EXPECT_TRUE(sees("message_disappear_tool"));
    press(Close);
    // Going back from the smiths gives up the material but keeps the base, so that another
    // material can be chosen. The next Return clears that too.
    EXPECT_EQ(box().getSmithToolFirst()->id, m_base);
    EXPECT_EQ(box().getSmithToolSecond(), nullptr);
    press(Return);
    EXPECT_EQ(box().getSelectCound(), 0);
}

class ReadyJourney : public ToolJourney {
protected:
    void tapSlot(int slot) {
        // Slots are numbered from 1, the rows found from 0.
        tap(findAll<ZRMToolsDetailCellLayer>().at(slot - 1));
        settle();
    }
};

TEST_F(ReadyJourney, FiveToolsAreEquippedAndTheServerKeepsThem) {
    std::vector<std::int64_t> gear;
    std::int64_t bread = 0;
    startAtHub([&] {
        gear = grantAssortment();
        bread = server().grantTool({Bread, 1});
    });
    openTab(ZRMMenuTypeReady);
    snap("ready-new");

    const std::array picks{gear[9], gear[10], gear[4], SpareDaggers, bread};
    for (int slot = 1; slot <= 5; ++slot) {
        tapSlot(slot);
        // Slots 1 to 4 refuse bread, and slot 5 refuses the first granted tool, which is of
        // another kind.
        EXPECT_EQ(cellOf(slot < 5 ? bread : gear[0])->getType(), Mode::Disabled);
        snap("ready-grid");
        tapTool(picks[slot - 1]);
        snap("ready-detail");
        press(OK);
    }
    snap("ready-full");
    // The changed slots are sent when the tab is left, so the fault hits that request and Retry
    // has to send it again.
    server().failOnce("*", Fault::NoConnection);
    openTab(ZRMMenuTypeTools);
    press(Retry);

    // A fresh start loads the slots from the server, so a match shows that they were stored there
    // and not just kept by the client.
    startAtHub();
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(box().getReadyTool(slot)->id, picks[slot - 1]);
}

TEST_F(ReadyJourney, OnlyAChangeOfTheSlotsIsSaved) {
    startAtHub();
    openTab(ZRMMenuTypeReady);
    tapSlot(2);
    tapTool(EquippedDaggers);
    EXPECT_TRUE(sees("message_already_selected_tool"));
    EXPECT_FALSE(sees(OK));
    press(Close);
    press(Return);
    tapTool(EquippedBread);
    EXPECT_TRUE(sees("ZRMToolsDetailLayer"));
    press(Close);
    openTab(ZRMMenuTypeTools);
    // Looking at tools and trying a taken one changed no slot, so leaving the tab must send
    // nothing.
    EXPECT_TRUE(server().calls().empty());

    openTab(ZRMMenuTypeReady);
    press("zrm_r_tool_close.png");
    EXPECT_EQ(box().getReadyTool(5), nullptr);
    EXPECT_EQ(findAll<ZRMToolCellLayer>().size(), 1u);
    // The first change of tab saves the emptied slot. The visit after it alters nothing, so the
    // total stays at one call.
    for (const auto tab : {ZRMMenuTypeTools, ZRMMenuTypeReady, ZRMMenuTypeTools}) openTab(tab);
    EXPECT_EQ(server().calls().size(), 1u);
    expectClientAndServerAgree();
}

} // namespace
