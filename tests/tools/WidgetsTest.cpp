#include "data/ZRMStatusUtils.h"
#include "data/ZRMToolManager.h"
#include "tests/driver/Sighting.h"
#include "tests/support/EngineTest.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"
#include "tools/widgets/ZRMToolsListLayer.h"

#include <fmt/format.h>

namespace {

using Mode = ZRMToolDispType;
using View = ZRMToolsDetailCellViewType;
using RowEvent = ZRMToolsDetailCellEventType;

/// The catalogue has an equip tool (1) with a skill of each level, a use tool (4) and one with no pictures (9000).
class ToolWidgets : public EngineTest, public ZRMToolsListLayerDelegate, public ZRMToolsDetailCellLayerDelegate {
protected:
    ToolWidgets() {
        box().loadMasterData(Json::parse(R"({"tool": [{"id": 1, "category": 2, "name": "Daggers"},
            {"id": 4, "category": 1, "name": "Bread"}, {"id": 9000, "category": 77, "name": "Novelty"}]})"));
        box().loadMasterLevelData(Json::parse(R"({"toollevel": [
            {"tool": 1, "skill": [{"level": 1, "type": 14, "value1": 3}, {"level": 2, "type": 2, "value1": 12},
                {"level": 3, "type": 15, "value1": 55}, {"level": 4, "type": 1, "value1": -1}]},
            {"tool": 4, "skill": [{"level": 1, "type": 1, "value1": 20, "rarelevel": 1}]},
            {"tool": 9000, "skill": [{"level": 1, "type": 999, "rarelevel": 40}]}]})"));
    }

    static ZRMToolManager& box() { return *ZRMToolManager::sharedManager(); }
    static size_t countOf(const std::string& name) { return lookFor(name).size(); }

    template <class T>
    static T* show(T* widget) {
        scene()->removeAllChildren();
        addTo(scene(), widget, 1);
        step();
        return widget;
    }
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
    grid->setDisableCategory(rules::UseToolCategory);
    grid->reloadList(ZRMToolsListViewType::Normal);
    auto* list = grid->child<RecyclingList<ZRMToolCellLayer>>(1);
    list->setViewOffset({0, 0});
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

} // namespace
