/*
 * Builds the popup about selling a single tool and turns its taps into events for the delegate.
 * The tool manager tells whether the tool is equipped; that picks the message and decides whether
 * the two sell buttons are added at all. The popup sells nothing itself.
 */
#include "tools/sale/ZRMToolsSaleDetailLayer.h"

#include "data/ZRMToolManager.h"
#include "tools/sale/SaleValue.h"

namespace {

// Value is 103 and addSaleValue gives 104 to the figure on the plate, so the next free tag is 105.
enum Tag { Back = 100, Balloon, Row, Value, SellWithOthers = 105, Sell };

using Event = ZRMToolsSaleDetailEventType;

} // namespace

bool ZRMToolsSaleDetailLayer::init(ZRMToolData* tool) {
    m_tool = tool;
    initWithPanel("zrm_r_common_detail_back.png", {.backTag = Back});

    const auto* box = ZRMToolManager::sharedManager();
    const bool isEquipped = box->isReadyTool(tool);
    const std::string message = localized(isEquipped ? "message_cannot_be_sold" : "message_sell_item");
    addBalloon(commentBalloon(message, Color::Black), Balloon);

    const Vec2 rowFoot = panelCentre() + Vec2{0, 40};
    addToPanel(ZRMToolsDetailCellLayer::create(tool), Row, rowFoot, Anchor::Bottom)->setDelegate(this);
    // Heights are chained from the panel's middle: the row's foot is at +40, the value at 40 - 60
    // = -20 and the buttons at -20 - 80 = -100.
    const Vec2 value = rowFoot - Vec2{0, 60};
    addSaleValue(panel(), Value, value, box->getToolSaleValue(tool));
    if (isEquipped) return true;

    addToPanel(localizedButton("zrm_r_tool_btn_othersale"), SellWithOthers, value + Vec2{-10, -80},
               Anchor::BottomRight);
    addToPanel(localizedButton("zrm_r_tool_btn_ok"), Sell, value + Vec2{10, -80});
    return true;
}

void ZRMToolsSaleDetailLayer::onTap(int tag) {
    if (!m_delegate) return;
    // Each tag other than CloseTag and Sell counts as SellWithOthers, so a further button would
    // need a case of its own.
    m_delegate->onEventToolsSale(this, tag == CloseTag ? Event::Close
                                       : tag == Sell   ? Event::Sell
                                                       : Event::SellWithOthers);
}

void ZRMToolsSaleDetailLayer::onEventToolsDetailCell(ZRMToolsDetailCellLayer* /*row*/,
                                                     ZRMToolsDetailCellEventType event) {
    if (m_delegate && event == ZRMToolsDetailCellEventType::Icon) m_delegate->onEventToolsSale(this, Event::ToolIcon);
}
