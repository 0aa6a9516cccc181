/*
 * Shows the tool box as a recycling grid and decides for each cell which display mode its tool
 * gets. The grid asks for empty cells and has them filled by index as they are needed, while the
 * update methods go over the cells that exist at that moment. Selection and readiness are read
 * from the tool manager and the tools, so a change there shows only after an update or reload.
 */
#include "tools/widgets/ZRMToolsListLayer.h"

#include "data/ZRMToolManager.h"
#include "tools/widgets/ToolPictures.h"

namespace {

enum Tag { Scroller = 1, UpHint, DownHint };

constexpr int Columns = 5;
constexpr float RoomForBars = 210;
constexpr float RoomForSaleBar = 60;
constexpr float MaxScrollHeight = 350;

ZRMToolManager* toolBox() {
    return ZRMToolManager::sharedManager();
}

} // namespace

bool ZRMToolsListLayer::init() {
    setSize({windowSize().width, windowSize().height - RoomForBars});
    return true;
}

void ZRMToolsListLayer::reloadList(ZRMToolsListViewType view) {
    removeAllChildren();

    const bool isSale = view == ZRMToolsListViewType::Sale;
    // For a layer 400 high, a sale gets a window of 320, while the other views get 350, as 390 is
    // over the limit.
    const Size window{width(), std::min(height() - (isSale ? 80 : 10), MaxScrollHeight)};
    const Size cell = ZRMToolCellLayer::cellSize();
    // Five columns have six gaps, counting both margins: a width of 320 with cells of 58 gives
    // (320 - 290) / 6 = 5.
    const float gap = (window.width - Columns * cell.width) / (Columns + 1);
    const ListLayout layout{
        .window = window, .cell = cell, .columns = Columns, .gap = gap, .startMargin = gap, .endMargin = gap};
    Grid* grid = Grid::create(
        layout, toolBox()->getToolSelfCount(), [this] { return ZRMToolCellLayer::create(nullptr, this); },
        [this](ZRMToolCellLayer* each, int index) { fill(each, index); });

    const Vec2 top{centre().x, height() - (isSale ? RoomForSaleBar : 0)};
    add(grid, Scroller, top, Anchor::Top);
    add(fileSprite("zrm_r_common_scrolling_up.png"), UpHint, top);
    // Standing on the window's lower edge rather than across it, so that the hub's tab bar does not hide half of it.
    add(fileSprite("zrm_r_common_scrolling_down.png"), DownHint, top - Vec2{0, window.height}, Anchor::Bottom);
}

void ZRMToolsListLayer::fill(ZRMToolCellLayer* cell, int index) const {
    // A recycled cell comes with its last tool's mode, and setTool does not reset it. It goes back
    // to normal first, and the mode for the new tool is chosen once the picture is there.
    cell->changeType(ZRMToolDispType::Normal);
    cell->setIndex(index);
    cell->setTool(toolBox()->getSelfToolDataAtIndex(index));
    updateCellType(cell, cell->getTool());
}

void ZRMToolsListLayer::updateCellType(ZRMToolCellLayer* cell, const ZRMToolData* tool) const {
    if (!cell || !tool) return;
    // The order decides: a ready tool shows as equipped even if it has a selection number, and a
    // selected one is never greyed by the checks below.
    if (toolBox()->isReadyTool(tool)) return cell->changeType(ZRMToolDispType::Equipped);
    if (tool->number > 0) return cell->changeType(ZRMToolDispType::Selected);
    cell->changeType(canBePicked(tool) ? ZRMToolDispType::Normal : ZRMToolDispType::Disabled);
}

bool ZRMToolsListLayer::canBePicked(const ZRMToolData* tool) const {
    // With a smith base, neither the sale limit nor the disabled categories count.
    if (m_smithBase) return tool->toolId == m_smithBase->toolId && tool->level == m_smithBase->level;
    return toolBox()->getSelectCound() != rules::MaxToolsPerSale && !m_disabledCategories.contains(categoryOf(tool));
}

std::vector<ZRMToolCellLayer*> ZRMToolsListLayer::cells() const {
    const Grid* grid = child<Grid>(Scroller);
    // There is no grid before the first reloadList.
    return grid ? grid->cells() : std::vector<ZRMToolCellLayer*>{};
}

void ZRMToolsListLayer::updateAllCell() {
    for (ZRMToolCellLayer* cell : cells()) updateCellType(cell, cell->getTool());
}

void ZRMToolsListLayer::updateSaleSelectCells() {
    for (ZRMToolCellLayer* cell : cells()) cell->updateCell();
}

void ZRMToolsListLayer::updateSaleNotSelectCells() {
    const int freePlaces = rules::MaxToolsPerSale - toolBox()->getSelectCound();
    // Picking one tool at a time, the others change only between no place and one place free, so
    // other counts need no work.
    if (freePlaces != 0 && freePlaces != 1) return;
    for (ZRMToolCellLayer* cell : cells()) {
        const ZRMToolData* tool = cell->getTool();
        if (!tool || tool->number != 0 || toolBox()->isReadyTool(tool)) continue;
        cell->changeType(freePlaces == 0 ? ZRMToolDispType::Disabled : ZRMToolDispType::Normal);
    }
}

void ZRMToolsListLayer::onButtonTap(TVLButtonView* button) {
    // The cast holds because the grid's cells are the buttons created with this layer as listener.
    auto* cell = static_cast<ZRMToolCellLayer*>(button);
    if (m_delegate && cell->getTool()) m_delegate->onToolsCell(this, cell);
}
