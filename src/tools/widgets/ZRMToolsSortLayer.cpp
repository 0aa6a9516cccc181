/*
 * Offers the sort orders as a column of buttons and reports the chosen one. A single table gives
 * the type and both pictures of each order, and a button's tag is its place in that table, which
 * leads from the tap back to the type.
 */
#include "tools/widgets/ZRMToolsSortLayer.h"

#include "data/ZRMToolManager.h"

#include <array>

namespace {

enum Tag { Back = 100, Balloon, FirstOrder };

struct Order {
    ZRMToolsSortType type;
    const char* choiceKey;
    const char* openingKey;
};

// The sequence here is the sequence on screen, and the first entry also serves as the fallback for
// the opening button.
constexpr std::array Orders{
    Order{ZRMToolsSortType::Acquisition, "zrm_r_tool_btn_get", "zrm_r_tool_btn_sort_get"},
    Order{ZRMToolsSortType::Kind, "zrm_r_tool_btn_parts", "zrm_r_tool_btn_sort_parts"},
    Order{ZRMToolsSortType::StrHigh, "zrm_r_tool_btn_str_high", "zrm_r_tool_btn_sort_str_high"},
    Order{ZRMToolsSortType::StrLow, "zrm_r_tool_btn_str_low", "zrm_r_tool_btn_sort_str_low"},
    Order{ZRMToolsSortType::Rarity, "zrm_r_tool_btn_rare", "zrm_r_tool_btn_sort_rare"},
};

} // namespace

bool ZRMToolsSortLayer::init() {
    initWithPanel("zrm_r_common_detail_back.png", {.backTag = Back});
    addBalloon(commentBalloon(localized("message_choose_sort"), Color::Black), Balloon);

    // One centred column, each button's top 17 points below the foot of the one above it, whatever their heights.
    float foot = panelCentre().y + 80;
    // With buttons 40 high the feet lie at 80, 23, -34, -91 and -148 from the centre.
    for (int tag = FirstOrder; const Order& order : Orders) {
        TVLButtonView* button = localizedButton(order.choiceKey);
        if (tag > FirstOrder) foot -= button->height() + 17;
        addToPanel(button, tag++, {panelCentre().x, foot}, Anchor::Bottom);
    }
    return true;
}

std::string ZRMToolsSortLayer::openingButtonFile() {
    const auto order = std::ranges::find(Orders, ZRMToolManager::sharedManager()->getSortType(), &Order::type);
    return localized((order == Orders.end() ? Orders.front() : *order).openingKey);
}

void ZRMToolsSortLayer::onTap(int tag) {
    if (!m_delegate) return;
    // FirstOrder is 102, so tag 104 gives entry 2, StrHigh.
    m_delegate->onEventToolsSort(this, tag == CloseTag ? ZRMToolsSortType::None : Orders[tag - FirstOrder].type);
}
