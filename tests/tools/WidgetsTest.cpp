/*
 * Checks the parts that the tool screens are built from: the cell with a tool's picture, the row
 * with its details, and the grid of cells. Tools come from the fixture's small catalogue; the
 * tests then count pictures by name, read tints by child tag, or tap and compare what the
 * callbacks have collected. A cell's mode decides how it looks and whether it answers, and the
 * grid works out that mode for each tool from the view type, the smith's base and the disabled
 * category. Those settings are made first and take effect with the reloadList or updateAllCell
 * that follows.
 */
#include "data/ZRMStatusUtils.h"
#include "tests/tools/ToolFixture.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"
#include "tools/widgets/ZRMToolsListLayer.h"

namespace {

using Mode = ZRMToolDispType;
using View = ZRMToolsDetailCellViewType;
using RowEvent = ZRMToolsDetailCellEventType;

class ToolWidgets : public ToolFixture, public ZRMToolsListLayerDelegate, public ZRMToolsDetailCellLayerDelegate {
protected:
    static ZRMToolCellLayer* showCell(int tool, int level) {
        return show(ZRMToolCellLayer::create(ZRMToolData::create(tool, level), nullptr));
    }

    void onToolsCell(ZRMToolsListLayer* /*grid*/, ZRMToolCellLayer* cell) override {
        m_tapped.push_back(cell->getTool());
    }
    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* /*row*/, RowEvent event) override {
        m_rowEvents.push_back(event);
    }

    std::vector<ZRMToolData*> m_tapped;
    std::vector<RowEvent> m_rowEvents;
};

TEST_F(ToolWidgets, AToolIsDrawnAsFarAsItIsKnown) {
    const struct {
        int tool, level;
        // Stars are the rare level plus one, at most 4: bread with rare level 1 shows 2, the
        // novelty with 40 shows 4. Daggers of the unknown level 99 have no skill and so no stars,
        // but keep their level mark; bread has no mark, and the unknown tool 12345 has neither.
        size_t stars, levelMarks;
    } cases[] = {{1, 1, 1, 1}, {4, 1, 2, 0}, {1, 99, 0, 1}, {9000, 1, 4, 1}, {12345, 1, 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("tool {}, level {}", each.tool, each.level));
        showCell(each.tool, each.level)->changeType(Mode::InUse);
        EXPECT_EQ(countOf("zrm_r_tool_star_on.png"), each.stars);
        EXPECT_EQ(countOf("zrm_r_common_lv.png"), each.levelMarks);

        show(ZRMToolsDetailCellLayer::create(ZRMToolData::create(each.tool, each.level)));
        EXPECT_EQ(countOf("zrm_r_main_status_lv.png"), each.levelMarks);
        show(ZRMToolsDetailLayer::create(ZRMToolData::create(each.tool, each.level)));
        EXPECT_EQ(countOf("zrm_r_tool_star_l_on.png"), each.stars);
    }
}

TEST_F(ToolWidgets, AnEmptyCellGoesThroughEveryModeAndKeepsNoOverlay) {
    auto* cell = show(ZRMToolCellLayer::create(nullptr, nullptr));
    // Counting down to 0 means that the checks below see the cell after the other modes have come
    // and gone.
    for (int mode = 7; mode >= 0; --mode) {
        cell->changeType(static_cast<Mode>(mode));
        cell->updateCell();
        cell->cellCountDown();
    }
    EXPECT_TRUE(cell->children().empty());
    EXPECT_TRUE(cell->isTouchEnable());
}

TEST_F(ToolWidgets, AToolInUseShowsItsFigureAndOnlyExtraStabsCountDown) {
    const std::string fullStr = "+" + std::to_string(ZRMStatusUtils::getStr());
    const struct {
        int tool, level;
        // Daggers of level 1 have the extra stabs and go from 3 to 2; the other figures stay as
        // they are. Level 4 has the value -1, which is shown as the player's whole strength.
        std::string figure, afterAStab;
    } cases[] = {
        {1, 1, "3", "2"}, {1, 2, "-12", "-12"}, {1, 3, "55", "55"}, {1, 4, fullStr, fullStr}, {4, 1, "+20", "+20"}};
    for (const auto& each : cases) {
        ZRMToolCellLayer* cell = showCell(each.tool, each.level);
        cell->changeType(Mode::InUse);
        wait(0.5f);
        EXPECT_EQ(countOf(each.figure), 1u) << each.figure;
        cell->cellCountDown();
        EXPECT_EQ(countOf(each.afterAStab), 1u) << each.afterAStab;
    }
}

TEST_F(ToolWidgets, WhatARowReportsDependsOnItsViewType) {
    const std::pair<View, std::vector<RowEvent>> cases[] = {
        {View::Plain, {RowEvent::Icon}},
        {View::Closable, {RowEvent::Icon, RowEvent::Row, RowEvent::Close}},
        {View::Disabled, {}},
        {View::DisabledWithName, {}},
        {View::Highlighted, {RowEvent::Icon}}};
    for (const auto& [view, expected] : cases) {
        auto* row = show(ZRMToolsDetailCellLayer::createWithType(ZRMToolData::create(1, 1), view));
        row->setDelegate(this);
        // The three taps hit the icon, the middle of the row and the place of the close button
        // near the right edge, so the reports come in that order.
        for (const float x : {25.f, 120.f, row->width() - 12}) tap(Vec2{x, row->height() / 2});
        step();
        EXPECT_EQ(std::exchange(m_rowEvents, {}), expected) << static_cast<int>(view);
    }
}

TEST_F(ToolWidgets, AFewCellsShowALargeBoxEachInItsToolsMode) {
    constexpr int ToolCount = 203;
    std::vector<std::string> tools;
    for (int id = 1; id <= ToolCount; ++id)
        tools.push_back(fmt::format(R"({{"id": {}, "toolid": {}, "level": 1}})", id, id % 3 ? 1 : 4));
    box().loadSelfData(Json::parse(fmt::format(R"({{"list": [{}]}})", fmt::join(tools, ","))));
    box().setSortType(ZRMToolsSortType::Acquisition);

    auto* grid = show(ZRMToolsListLayer::create());
    grid->setDelegate(this);
    // Bread is switched off, so tapping it must not add to the list of tapped tools.
    grid->setDisableCategory(rules::UseToolCategory);
    grid->reloadList(ZRMToolsListViewType::Normal);
    auto* list = grid->child<RecyclingList<ZRMToolCellLayer>>(1);
    // This offset brings the end of the list into view, where the last 13 tools, 190 to 202, are
    // tapped below.
    list->setViewOffset({0, 0});
    // Cells are reused: 203 tools must not lead to more than 30 of them.
    EXPECT_LE(list->cells().size(), 30u);

    std::vector<ZRMToolData*> expected;
    for (int index = ToolCount - 13; index < ToolCount; ++index) {
        ZRMToolData* tool = box().getSelfToolDataAtIndex(index);
        if (tool->toolId == 1) expected.push_back(tool);
        tap(list->cellAt(index));
        wait(0.2f);
    }
    EXPECT_EQ(m_tapped, expected);
}

TEST_F(ToolWidgets, APressTintsACellsPictureButNeitherItsFrameNorItsMark) {
    own({{1, 2, 0}});
    ZRMToolData* tool = owned(1);
    tool->number = 1;
    auto* cell = show(ZRMToolCellLayer::create(tool, this));
    cell->changeType(Mode::Selected);
    const auto tints = [cell] {
        std::vector<std::pair<int, bool>> grey;
        for (const Node* part : cell->children()) grey.emplace_back(part->tag(), part->color() == Grey);
        return grey;
    };
    // The frame (13) and the mark (41) keep their colour. The pairs follow the order of the cell's
    // children, so a part added to the cell changes this list too.
    const std::vector<std::pair<int, bool>> pressed{{11, true}, {12, true}, {13, false}, {14, true},
                                                    {15, true}, {20, true}, {21, true},  {22, true},
                                                    {23, true}, {30, true}, {41, false}};

    const Vec2 middle = cell->worldFrame().centre();
    director().touches().began(0, middle);
    EXPECT_EQ(tints(), pressed);
    // 60 points up is off the cell: the tint goes while the finger is away and returns with it,
    // all within one touch.
    director().touches().moved(0, middle + Vec2{0, 60});
    EXPECT_FALSE(tints().front().second);
    director().touches().moved(0, middle);
    EXPECT_TRUE(tints().front().second);
    director().touches().ended(0, middle);
    EXPECT_FALSE(std::ranges::any_of(tints(), &std::pair<int, bool>::second));
    EXPECT_EQ(std::exchange(m_buttonEvents, {}),
              (std::vector{TVLButtonViewEventTouchDown, TVLButtonViewEventDragOutside, TVLButtonViewEventDragInside,
                           TVLButtonViewEventTouchUpInside}));

    // A screen may switch a disabled cell on again: it then darkens under the finger, but still says nothing.
    cell->changeType(Mode::Disabled);
    cell->setTouchEnable(true);
    director().touches().began(0, middle);
    EXPECT_TRUE(tints().front().second);
    director().touches().ended(0, middle);
    EXPECT_FALSE(tints().front().second);
    EXPECT_TRUE(m_buttonEvents.empty());
}

TEST_F(ToolWidgets, AClosableRowGreysAllOverWhileTheFingerIsOnIt) {
    auto* row = show(ZRMToolsDetailCellLayer::createWithType(ZRMToolData::create(1, 1), View::Closable));
    row->setDelegate(this);
    const auto isGrey = [row] {
        // The three tints are compared with each other, so a row that greys only in part fails
        // even where the back alone would pass.
        const bool back = row->childByTag(1)->color() == Grey, name = row->childByTag(6)->color() == Grey;
        const bool picture = row->childByTag(4)->childByTag(11)->color() == Grey;
        EXPECT_TRUE(back == name && name == picture);
        return back;
    };
    const Vec2 middle{120, row->height() / 2}, away{120, row->height() + 40};

    director().touches().began(0, middle);
    EXPECT_TRUE(isGrey());
    director().touches().moved(0, away);
    EXPECT_FALSE(isGrey());
    director().touches().moved(0, middle);
    EXPECT_TRUE(isGrey());
    director().touches().moved(0, away);
    director().touches().ended(0, away);
    // The step gives a late report the chance to arrive before the list is expected to be empty.
    step();
    EXPECT_FALSE(isGrey());
    EXPECT_TRUE(m_rowEvents.empty()) << "lifted outside";

    tap(middle);
    step();
    EXPECT_FALSE(isGrey());
    EXPECT_EQ(m_rowEvents, std::vector{RowEvent::Row});
    EXPECT_EQ(takeSounds(), Sounds{Click});
}

TEST_F(ToolWidgets, ARowsButtonsCanBeSwitchedUntilTheRowIsRebuilt) {
    auto* row = show(ZRMToolsDetailCellLayer::create(ZRMToolData::create(1, 1)));
    row->setDelegate(this);
    const Vec2 icon{25, row->height() / 2}, middle{120, row->height() / 2};

    // With the row switched on and its icon off, a tap on the icon falls through to the row.
    row->setTouchEnableSelf(true);
    row->setTouchEnableIcon(false);
    tap(icon);
    tap(middle);
    step();
    EXPECT_EQ(std::exchange(m_rowEvents, {}), (std::vector{RowEvent::Row, RowEvent::Row})) << "through the icon too";

    // Refreshing as Plain forgets both switches: the icon answers again and the row no longer
    // does.
    row->refresh(ZRMToolData::create(4, 1), View::Plain);
    tap(icon);
    tap(middle);
    step();
    EXPECT_EQ(m_rowEvents, std::vector{RowEvent::Icon});
    EXPECT_EQ(row->getData()->toolId, 4);
}

TEST_F(ToolWidgets, TheGridShowsWhatEachToolMayDo) {
    // Ids 1 to 5: equipped daggers, the base, their twin, daggers of another level and bread.
    own({{1, 1, 1}, {1, 1, 0}, {1, 1, 0}, {1, 2, 0}, {4, 1, 0}});
    box().setSmithToolFirst(owned(2));
    auto* grid = show(ZRMToolsListLayer::create());
    const auto modes = [grid] {
        // Keyed by the tool's id, so the order of the cells in the grid does not matter.
        std::map<std::int64_t, Mode> shown;
        for (ZRMToolCellLayer* cell : grid->child<RecyclingList<ZRMToolCellLayer>>(1)->cells())
            shown[cell->getTool()->id] = cell->getType();
        return shown;
    };
    using enum ZRMToolDispType;

    grid->setToolSmithBase(owned(2));
    grid->reloadList(ZRMToolsListViewType::Material);
    // As material for level 1 daggers only a tool of the same kind and level will do. Tool 3
    // qualifies; tool 4 has another level and tool 5 is bread. The base shows as Selected and tool
    // 1 as Equipped.
    EXPECT_EQ(modes(),
              (std::map<std::int64_t, Mode>{{1, Equipped}, {2, Selected}, {3, Normal}, {4, Disabled}, {5, Disabled}}));

    grid->setToolSmithBase(nullptr);
    // The base was also picked in the box, so both the grid and the box have to let go of it
    // before tool 2 is expected to be Normal.
    box().setAllSelectOFF();
    grid->setDisableCategory(rules::UseToolCategory);
    grid->updateAllCell();
    EXPECT_EQ(modes(),
              (std::map<std::int64_t, Mode>{{1, Equipped}, {2, Normal}, {3, Normal}, {4, Normal}, {5, Disabled}}));

    // Lifting the ban must give bread its normal mode back, not just spare tools of later reloads.
    grid->clearDisableCategory();
    grid->updateAllCell();
    EXPECT_EQ(modes().at(5), Normal);
}

} // namespace
