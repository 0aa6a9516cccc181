/*
 * Leads the player through the smith's work: a base tool, a material, a smith, a confirmation and
 * the result. The selection popup is the hub, from which the player goes on to the materials or
 * the smiths. Both chosen tools are kept in `ZRMToolManager`, so the pages can come and go without
 * handing them on. The listener does the work between the confirmation and `successOnSmith`.
 */
#include "data/ZRMToolManager.h"
#include "tools/box/ZRMToolsLayer.h"

void ZRMToolsLayer::changeTypeSmithSelect(bool next) {
    changeType(ZRMToolsLayerType::SmithSelect, next ? Slide::Forward : Slide::Back);
    // On the way back from the smiths the sale button is already gone, so it fades only on the way
    // there.
    if (next) fadeSaleButton(false);
    addReturnButton();
}

void ZRMToolsLayer::changeTypeSmith() {
    changeType(ZRMToolsLayerType::Smith, Slide::Forward);
    addReturnButton();
}

void ZRMToolsLayer::showSmithSelection() {
    openOn(this, ZRMToolsSmithSelectDetailLayer::create(), SmithSelection);
}

void ZRMToolsLayer::pickMaterial(ZRMToolData* tool) {
    auto* box = ZRMToolManager::sharedManager();
    // The base already has number 1, so this also keeps it from being picked as its own material.
    if (tool->number != 0 || box->isReadyTool(tool)) return;
    box->setSmithToolSecond(tool);
    showSmithSelection();
}

void ZRMToolsLayer::onEventToolsSmithSelect(ZRMToolsSmithSelectDetailLayer* popup,
                                            ZRMToolsSmithSelectDetailEventType event) {
    popup->hideWithAnim();
    switch (event) {
    case ZRMToolsSmithSelectDetailEventType::ChooseMaterial: changeTypeSmithSelect(true); break;
    case ZRMToolsSmithSelectDetailEventType::ChooseSmith: changeTypeSmith(); break;
    case ZRMToolsSmithSelectDetailEventType::Close:
        // Closing undoes the latest choice only. Among the materials that is the second tool, and
        // the base stays for another try; in any other mode the base itself is given up.
        if (m_type == ZRMToolsLayerType::SmithSelect) {
            ZRMToolManager::sharedManager()->resetSmithToolSecond();
            m_grid->updateSaleSelectCells();
        } else {
            ZRMToolManager::sharedManager()->resetSmithToolFirst();
        }
        break;
    }
}

void ZRMToolsLayer::onSmithCell(ZRMToolsSmithListLayer* /*list*/, ZRMSmithData* smith) {
    // Without a popup for this smith, the list just stays as it is.
    if (auto* popup = ZRMToolsSmithLastDetailLayer::create(smith)) openOn(this, popup, SmithConfirmation);
}

void ZRMToolsLayer::onEventToolsSmithLast(ZRMToolsSmithLastDetailLayer* popup, ZRMToolsSmithLastDetailEventType event) {
    if (event == ZRMToolsSmithLastDetailEventType::Close) {
        popup->hideWithAnim();
    } else if (m_delegate) {
        // The popup stays open here; `successOnSmith` looks for it and puts the result in its
        // place.
        m_delegate->onEventToolsSmithStart(popup->getData());
    }
}

void ZRMToolsLayer::successOnSmith() {
    if (auto* confirmation = child<PopupFrame>(SmithConfirmation)) {
        confirmation->hideWithAnim();
        openOn(this, ZRMToolsSmithResultDetailLayer::create(), SmithResult);
    }
    updateNum();
}

void ZRMToolsLayer::onEventToolsSmithResult(ZRMToolsSmithResultDetailLayer* popup,
                                            ZRMToolsSmithResultDetailEventType /*event*/) {
    popup->hideWithResult();
    // Whatever the event, the result leads back to the plain tool box.
    changeTypeNormal();
}

void ZRMToolsLayer::onEventToolsSmithSelectOnToolIcon(ZRMToolsSmithSelectDetailLayer* /*popup*/,
                                                      ZRMToolsDetailCellLayer* row) {
    // `showDetail` is called without button types here, so both stay `None`, as they do from the
    // confirmation and the result.
    if (row) showDetail(row->getData());
}

void ZRMToolsLayer::onEventToolsSmithLastOnToolIcon(ZRMToolsSmithLastDetailLayer* /*popup*/,
                                                    ZRMToolsDetailCellLayer* row) {
    if (row) showDetail(row->getData());
}

void ZRMToolsLayer::onEventToolsSmithResultOnToolIcon(ZRMToolsSmithResultDetailLayer* /*popup*/,
                                                      ZRMToolsDetailCellLayer* row) {
    if (row) showDetail(row->getData());
}
