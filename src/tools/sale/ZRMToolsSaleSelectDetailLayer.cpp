/*
 * Builds the popup for selling several tools at once: a grid of the selected tools, their total
 * value and a button to confirm. Tools and total are both read from the tool manager's selection
 * while the popup is built. Taps on cells and on buttons arrive in one handler, which sends them
 * to two different delegate methods.
 */
#include "tools/sale/ZRMToolsSaleSelectDetailLayer.h"

#include "data/ZRMToolManager.h"
#include "tools/sale/SaleValue.h"
#include "tools/widgets/ZRMToolCellLayer.h"

namespace {

// The figure on the value plate takes 121, the tag after Value, so Sell starts at 122.
enum Tag { Back = 100, Balloon, Cell, Value = 120, Sell = 122 };

constexpr int Columns = 4;
constexpr float Gap = 10;

} // namespace

bool ZRMToolsSaleSelectDetailLayer::init() {
    initWithPanel("zrm_r_common_detail_back.png", {.backTag = Back});
    addBalloon(commentBalloon(localized("message_selected_sell_item"), Color::Black), Balloon);
    addCells();
    const Vec2 value = panelCentre() - Vec2{0, 50};
    addSaleValue(panel(), Value, value, ZRMToolManager::sharedManager()->getSelectTotalKP());
    addToPanel(localizedButton("zrm_r_tool_btn_ok"), Sell, value - Vec2{0, 75}, Anchor::Bottom);
    return true;
}

void ZRMToolsSaleSelectDetailLayer::addCells() {
    Array<ZRMToolData> tools;
    ZRMToolManager::sharedManager()->getSelectTools(tools);

    const Size cell = ZRMToolCellLayer::cellSize();
    const Vec2 pitch{cell.width + Gap, cell.height + Gap};
    // Four columns have three gaps between them, so one gap is taken off the full width. With
    // cells 50 wide the pitch is 60 and the grid 4 * 60 - 10 = 230, so it starts 115 left of the
    // middle.
    const Vec2 first = panelCentre() + Vec2{-(Columns * pitch.x - Gap) / 2, pitch.y - 15};
    for (int i = 0; i < std::ssize(tools); ++i) {
        // Rows fill from the left and go downwards: index 5 lands in column 5 % 4 = 1 of row 5 / 4
        // = 1, one pitch below the first row.
        const Vec2 position = first + Vec2{pitch.x * (i % Columns), -pitch.y * (i / Columns)};
        addToPanel(ZRMToolCellLayer::create(tools[i], this), Cell, position)->changeType(ZRMToolDispType::Selected);
    }
}

void ZRMToolsSaleSelectDetailLayer::onButtonTap(TVLButtonView* button) {
    if (!m_delegate) return;
    // All cells share one tag, so a cell is known by its type and handed over itself to tell which
    // tool was tapped.
    if (auto* cell = dynamic_cast<ZRMToolCellLayer*>(button)) {
        m_delegate->onEventToolsSaleSelectOnToolIcon(this, cell);
    } else {
        using Event = ZRMToolsSaleSelectDetailEventType;
        m_delegate->onEventToolsSaleSelect(this, button->tag() == Sell ? Event::Sell : Event::Close);
    }
}
