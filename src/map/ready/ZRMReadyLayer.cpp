/*
 * Swaps two views in the content area: the list of ready slots and the grid of tools to fill one
 * of them. A tap on a row reaches onEventReadyList, which notes the slot and opens the grid; a tap
 * on a tool opens a detail popup, whose first button stores the tool and returns to the slots.
 * m_slotToFill ties these steps together, so it must be set before changeToolList and read before
 * changeReadyList clears it.
 */
#include "map/ready/ZRMReadyLayer.h"

#include "app/ZRMAnimUtils.h"
#include "data/ZRMToolManager.h"

namespace {

enum Tag {
    SortPopup = 5,
    DetailPopup,
    // In the header:
    SortButton = 101,
    Counter,
    ReturnButton,
    // In the content:
    Slots = 201,
    Grid,
};

} // namespace

bool ZRMReadyLayer::init() {
    initWithBackground("zrm_r_ready_background.png");
    setTitle("zrm_r_ready_title");
    addSlots();

    addSortButtonAndCount(SortButton, Counter);
    addTo(header(), localizedButton("zrm_r_common_btn_return"), ReturnButton, {20, headerLine() - 10});
    // The slots are shown first and need none of the header's buttons, so it waits one screen
    // width to the right, out of reach of touches.
    header()->setX(width());
    header()->m_bTouchEnabled = false;
    return true;
}

void ZRMReadyLayer::addSlots() {
    m_slots = addTo(content(), ZRMReadyListLayer::create(), Slots, {0, 10});
    m_slots->setDelegate(this);
}

void ZRMReadyLayer::changeToolList() {
    ZRMToolsListLayer* grid = addGrid(Grid);
    // Slots 1 to 4 hold equip tools, so use tools are disabled for them; for slot 5 it is the
    // other way round.
    grid->setDisableCategory(m_slotToFill < rules::ReadySlotCount ? rules::UseToolCategory : rules::EquipToolCategory);
    grid->reloadList(gridLayout());
    // std::exchange empties m_slots as the old list is handed over, so the member no longer refers
    // to a view that is on its way out.
    ZRMAnimUtils::viewSlideChangeNext(std::exchange(m_slots, nullptr), grid, true);
    infoEnable(true);
}

void ZRMReadyLayer::changeReadyList() {
    m_slotToFill = 0;
    // The list is built anew on each return, and its rows read the tool manager, so a tool chosen
    // in the grid shows up without a refresh.
    addSlots();
    ZRMAnimUtils::viewSlideChangeReturn(m_slots, std::exchange(m_grid, nullptr), true);
    infoEnable(false);
}

void ZRMReadyLayer::infoEnable(bool enable) {
    // The touch flag is read as the sign that the header is in place, so asking for the present
    // state starts no second slide.
    if (header()->m_bTouchEnabled == enable) return;
    if (enable) {
        header()->setX(0);
        ZRMAnimUtils::viewSlideChangeNext(nullptr, header(), false);
    } else {
        ZRMAnimUtils::viewSlideChangeReturn(nullptr, header(), false);
    }
}

void ZRMReadyLayer::onTap(int tag) {
    if (tag == SortButton) openOn(this, ZRMToolsSortLayer::create(), SortPopup);
    if (tag == ReturnButton) changeReadyList();
}

void ZRMReadyLayer::onEventReadyList(ZRMReadyListLayer* list, ZRMReadyListEventType event, int slot) {
    auto* box = ZRMToolManager::sharedManager();
    switch (event) {
    case ZRMReadyListEventType::Change:
        m_slotToFill = slot;
        changeToolList();
        break;
    case ZRMReadyListEventType::Remove:
        box->setReadyTool(slot, nullptr);
        // The slot has to be emptied before this, because refreshCell reads the tool back from the
        // manager.
        list->refreshCell(slot);
        break;
    case ZRMReadyListEventType::Detail: showDetail(box->getReadyTool(slot)); break;
    }
}

ZRMToolsDetailLayer* ZRMReadyLayer::showDetail(ZRMToolData* tool, ZRMToolsDetailButtontype button) {
    return openOn(this, ZRMToolsDetailLayer::create(tool, button), DetailPopup);
}

void ZRMReadyLayer::onToolsCell(ZRMToolsListLayer* /*grid*/, ZRMToolCellLayer* cell) {
    // Only a tool of the normal type gets an OK button. An equipped one opens with a warning and
    // no such button, and other types open nothing.
    if (cell->getType() == ZRMToolDispType::Normal) {
        showDetail(cell->getTool(), ZRMToolsDetailButtontype::OK)
            ->addComment(localized("message_select_tool"), Color::Black);
    } else if (cell->getType() == ZRMToolDispType::Equipped) {
        showDetail(cell->getTool())->addComment(localized("message_already_selected_tool"), layout::WarningColor);
    }
}

void ZRMReadyLayer::onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) {
    popup->hideWithAnim();
    auto* box = ZRMToolManager::sharedManager();
    ZRMToolData* tool = popup->getToolsData();
    // The popup closes whatever was tapped, but only the first button with a tool goes on. A tool
    // that is already in a slot stops here, so it can't fill a second one.
    if (event != ZRMToolsDetailEventType::FirstButton || !tool || box->isReadyTool(tool)) return;
    box->setReadyTool(m_slotToFill, tool);
    changeReadyList();
}
