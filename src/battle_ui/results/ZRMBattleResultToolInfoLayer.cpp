/*
 * Shows the battle's tools in a list of recycled rows. makeRow creates a row and makes this popup
 * its delegate, and fillRow puts a tool into it. A row's event comes back through
 * onEventToolsDetailCell and goes on to the popup's own delegate.
 */
#include "battle_ui/results/ZRMBattleResultToolInfoLayer.h"

#include "app/ui/RecyclingList.h"
#include "battle_ui/results/BattleSpoils.h"

namespace {

using Row = ZRMToolsDetailCellLayer;

enum Tag { Title = 102, ListBack, List, FirstRow = 201 };

constexpr float Gap = 5;

} // namespace

bool ZRMBattleResultToolInfoLayer::init() {
    initWithPanel("zrm_r_common_detail_back_l.png");
    addTitle("zrm_r_result_toollist.png", Title);
    const Node* back = addToPanel(fileSprite("zrm_r_result_toollist_back.png"), ListBack, panelCentre() - Vec2{0, 10});

    // A row without a tool is created here just to measure the cell.
    const ListLayout layout{.window = {back->width(), back->height() - 2},
                            .cell = Row::create(nullptr)->size(),
                            .gap = Gap,
                            .startMargin = Gap,
                            .endMargin = Gap,
                            .cellTag = FirstRow};
    const auto makeRow = [this] {
        Row* row = Row::create(nullptr);
        row->setDelegate(this);
        return row;
    };
    // A row serves different tools in turn, so each filling sets its tag anew: index 3 gives tag
    // 204.
    const auto fillRow = [tools = spoils::tools()](Row* row, int index) {
        row->refresh(tools[index]);
        row->setTag(FirstRow + index);
    };
    const int count = static_cast<int>(spoils::tools().size());
    addToPanel(RecyclingList<Row>::create(layout, count, makeRow, fillRow), List, back->position(), Anchor::Centre);
    return true;
}

// The event's type is ignored; without a delegate the event is dropped.
void ZRMBattleResultToolInfoLayer::onEventToolsDetailCell(Row* row, ZRMToolsDetailCellEventType /*event*/) {
    if (m_delegate) m_delegate->onEventBattleResultToolInfoEventOnToolIcon(this, row);
}
