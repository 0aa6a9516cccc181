/*
 * Sells tools in two ways: one straight from its popup, or several that are picked in the grid and
 * then confirmed. Either way a nonzero `number` marks what is to go, and the listener makes the
 * call to the server. The popup that asked stays open meanwhile, and `successOnSaleTool` tells by
 * its tag which way to finish.
 */
#include "app/ZRMAnimUtils.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "tools/box/ZRMToolsLayer.h"

void ZRMToolsLayer::changeTypeSale() {
    changeType(ZRMToolsLayerType::Sale, Slide::Forward);
    fadeSaleButton(false);
    if (addReturnButton()) ZRMAnimUtils::fadeChildren(childByTag(ReturnButton), FadeSeconds, true);
    // Return stays off until the bar has slid in, so that the mode cannot be left halfway through
    // the change.
    setButtonReturnEnable(false);

    auto* bar = add(ZRMToolsSaleInfoLayer::create(), SaleBar, {centre().x, height() - 130}, Anchor::Bottom);
    bar->setDelegate(this);
    ZRMAnimUtils::viewSlideChangeNext(nullptr, bar, false, act::call([this] { setButtonReturnEnable(true); }));
}

void ZRMToolsLayer::toggleForSale(ZRMToolCellLayer* cell) {
    auto* box = ZRMToolManager::sharedManager();
    const ZRMToolData* tool = cell->getTool();
    // Number 0 means not selected, so a tap on a selected tool drops it.
    const bool select = tool->number == 0;
    // The limit holds back new picks only. With the sale full, a tap on another tool changes
    // nothing, but a selected one can still be dropped.
    if (!box->isReadyTool(tool) && !(select && box->getSelectCound() >= rules::MaxToolsPerSale)) {
        box->setSelect(cell->getIndex(), select);
        cell->changeType(select ? ZRMToolDispType::Selected : ZRMToolDispType::Normal);
        m_grid->updateSaleSelectCells();
        m_grid->updateSaleNotSelectCells();
    }
    child<ZRMToolsSaleInfoLayer>(SaleBar)->updateInfo();
}

void ZRMToolsLayer::onEventToolsSale(ZRMToolsSaleDetailLayer* popup, ZRMToolsSaleDetailEventType event) {
    ZRMToolData* tool = popup->getToolData();
    switch (event) {
    case ZRMToolsSaleDetailEventType::Close:
        // An earlier press on Sell may have left the tool marked, so closing clears the selection.
        ZRMToolManager::sharedManager()->setAllSelectOFF();
        popup->hideWithAnim();
        break;
    case ZRMToolsSaleDetailEventType::Sell:
        tool->number = 1;
        if (m_delegate) m_delegate->onEventToolsSaleStart();
        break;
    case ZRMToolsSaleDetailEventType::SellWithOthers:
        popup->hideWithAnim();
        // Marked before the mode changes, so that the sale begins with this tool already picked.
        tool->number = 1;
        changeTypeSale();
        break;
    case ZRMToolsSaleDetailEventType::ToolIcon: showDetail(tool); break;
    }
}

void ZRMToolsLayer::onEventToolsSaleInfo(ZRMToolsSaleInfoLayer* bar, ZRMToolsSaleInfoEventType event) {
    if (event == ZRMToolsSaleInfoEventType::OK) {
        removeChildByTag(SaleConfirmation);
        openOn(this, ZRMToolsSaleSelectDetailLayer::create(), SaleConfirmation);
    } else {
        ZRMToolManager::sharedManager()->setAllSelectOFF();
        m_grid->updateAllCell();
        bar->updateInfo();
    }
}

void ZRMToolsLayer::onEventToolsSaleSelect(ZRMToolsSaleSelectDetailLayer* popup,
                                           ZRMToolsSaleSelectDetailEventType event) {
    if (event == ZRMToolsSaleSelectDetailEventType::Close) {
        // Unlike closing the single sale, this keeps the selection: the player is back at the grid
        // with the same picks.
        popup->hideWithAnim();
    } else if (m_delegate) {
        m_delegate->onEventToolsSaleStart();
    }
}

void ZRMToolsLayer::onEventToolsSaleSelectOnToolIcon(ZRMToolsSaleSelectDetailLayer* /*popup*/, ZRMToolCellLayer* cell) {
    if (cell) showDetail(cell->getTool());
}

void ZRMToolsLayer::successOnSaleTool() {
    auto* box = ZRMToolManager::sharedManager();
    // The price is added up from the selected tools, so it must be taken before they are removed.
    ZRMStatusManager::sharedManager()->addKP(box->getSelectTotalKP());
    box->setAllSelectRemove();

    if (auto* popup = child<PopupFrame>(SalePopup)) {
        m_grid->setVisible(true);
        m_grid->reloadList(ZRMToolsListViewType::Normal);
        popup->hideWithAnim();
    }
    if (auto* confirmation = child<PopupFrame>(SaleConfirmation)) {
        changeTypeNormal();
        confirmation->hideWithAnim();
    }
    updateNum();
}
