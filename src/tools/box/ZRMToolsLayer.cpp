/*
 * Runs the tool box screen, which shows one page at a time for browsing, selling, choosing
 * materials or smithing. `m_type` decides the page, its grid layout, the title and what a tap on a
 * cell does. `changeType` swaps pages with a slide, and `goBack` leads back towards the normal
 * page. Taps on cells open popups, whose answers return through `onEventToolsDetail` and may start
 * the smith selection.
 */
#include "tools/box/ZRMToolsLayer.h"

#include "app/ZRMAnimUtils.h"
#include "data/ZRMToolManager.h"
#include "tools/widgets/ToolPictures.h"

namespace {

using ButtonType = ZRMToolsDetailButtontype;

const char* titleKeyOf(ZRMToolsLayerType type) {
    switch (type) {
    case ZRMToolsLayerType::Sale: return "zrm_r_sale_title";
    case ZRMToolsLayerType::SmithSelect: return "zrm_r_strengthen_title";
    case ZRMToolsLayerType::Smith: return "zrm_r_smith_title";
    default: return "zrm_r_tool_title";
    }
}

// The maximum itself is excluded: with a maximum of 10, level 9 can still be strengthened and
// level 10 cannot.
bool canBeStrengthened(const ZRMToolData* tool) {
    return isEquipTool(tool) && tool->level < ZRMToolManager::sharedManager()->getMasterLevelMax(tool->toolId);
}

} // namespace

// `m_type` must be set beforehand, as both the page and the title are chosen by it.
bool ZRMToolsLayer::init() {
    initWithBackground("zrm_r_tool_background.png");
    m_page = addPage();
    addTo(header(), localizedButton("zrm_r_tool_btn_sale"), SaleButton, {10, headerLine()});
    addSortButtonAndCount(SortButton, Counter);
    setTitle(titleKeyOf(m_type));
    return true;
}

ZRMToolsListViewType ZRMToolsLayer::gridLayout() const {
    switch (m_type) {
    case ZRMToolsLayerType::Sale: return ZRMToolsListViewType::Sale;
    case ZRMToolsLayerType::SmithSelect: return ZRMToolsListViewType::Material;
    default: return ZRMToolsListViewType::Normal;
    }
}

TVLView* ZRMToolsLayer::addPage() {
    if (m_type == ZRMToolsLayerType::Smith) {
        // This page has no grid, so the pointer must not go on naming the one that is leaving.
        m_grid = nullptr;
        auto* smiths = addTo(content(), ZRMToolsSmithListLayer::create(), SmithList);
        smiths->setDelegate(this);
        return smiths;
    }
    ZRMToolsListLayer* grid = addGrid(Grid);
    if (m_type == ZRMToolsLayerType::SmithSelect)
        grid->setToolSmithBase(ZRMToolManager::sharedManager()->getSmithToolFirst());
    // Comes after the base tool is set, so that the list is filled with that tool already known.
    grid->reloadList(gridLayout());
    return grid;
}

void ZRMToolsLayer::changeType(ZRMToolsLayerType type, Slide slide) {
    m_type = type;
    // `addPage` reads `m_type`, which is why the type is stored first. The reference holds the old
    // page while the slide is set up.
    const Ref<TVLView> leaving = std::exchange(m_page, addPage());
    if (slide == Slide::Forward) {
        ZRMAnimUtils::viewSlideChangeNext(leaving, m_page, true);
    } else {
        ZRMAnimUtils::viewSlideChangeReturn(m_page, leaving, true);
    }

    // Hiding the header is not enough, because hidden views still take touches.
    header()->m_bTouchEnabled = type != ZRMToolsLayerType::Smith;
    header()->setVisible(type != ZRMToolsLayerType::Smith);
    setTitle(titleKeyOf(type));
}

void ZRMToolsLayer::changeTypeNormal() {
    ZRMAnimUtils::viewSlideChangeReturn(nullptr, child<TVLView>(SaleBar), true);
    // The selection is cleared before the new page is built, so that no mark from the sale carries
    // over.
    ZRMToolManager::sharedManager()->setAllSelectOFF();
    changeType(ZRMToolsLayerType::Normal, Slide::Back);
    fadeSaleButton(true);

    // Taps on the return button stop at once, but the button stays until it has faded. The sale
    // button wakes 0.1 seconds after that, so for a moment neither responds.
    setButtonReturnEnable(false);
    ZRMAnimUtils::fadeChildren(childByTag(ReturnButton), FadeSeconds, false);
    after(FadeSeconds, [this] { removeChildByTag(ReturnButton); });
    // The two lie on top of each other, so a double tap on the one must not reach the other.
    after(FadeSeconds + 0.1f, [this] { setButtonSaleEnable(true); });
}

// Leaves the button disabled in both directions; after a fade-in the caller has to enable it
// again.
void ZRMToolsLayer::fadeSaleButton(bool fadeIn) {
    setButtonSaleEnable(false);
    ZRMAnimUtils::fadeChildren(header()->childByTag(SaleButton), FadeSeconds, fadeIn);
}

// Answers false when the button is already there, so a second one is never stacked on it. The
// title must exist, as the button is placed 60 below it.
bool ZRMToolsLayer::addReturnButton() {
    if (childByTag(ReturnButton)) return false;
    add(localizedButton("zrm_r_common_btn_return"), ReturnButton, {20, childByTag(Title)->position().y - 60});
    return true;
}

void ZRMToolsLayer::setButtonReturnEnable(bool enable) {
    if (auto* button = child<TVLButtonView>(ReturnButton)) button->setTouchEnable(enable);
}

void ZRMToolsLayer::setButtonSaleEnable(bool enable) {
    if (auto* button = header()->child<TVLButtonView>(SaleButton)) button->setTouchEnable(enable);
}

void ZRMToolsLayer::onTap(int tag) {
    switch (tag) {
    case SortButton: openOn(this, ZRMToolsSortLayer::create(), SortPopup); break;
    case ReturnButton: goBack(); break;
    case SaleButton:
        // Has to come before `updateInfo`, which needs the sale bar in place.
        changeTypeSale();
        child<ZRMToolsSaleInfoLayer>(SaleBar)->updateInfo();
        break;
    }
}

// Smithing goes back to the material choice, and that or a sale to the normal page. On the normal
// page nothing happens.
void ZRMToolsLayer::goBack() {
    if (m_type == ZRMToolsLayerType::Smith) {
        changeTypeSmithSelect(false);
        showSmithSelection();
    } else if (m_type != ZRMToolsLayerType::Normal) {
        changeTypeNormal();
    }
}

void ZRMToolsLayer::onToolsCell(ZRMToolsListLayer* /*grid*/, ZRMToolCellLayer* cell) {
    ZRMToolData* tool = cell->getTool();
    if (m_type == ZRMToolsLayerType::Sale) return toggleForSale(cell);
    if (m_type == ZRMToolsLayerType::SmithSelect) return pickMaterial(tool);
    if (m_type != ZRMToolsLayerType::Normal) return;

    if (canBeStrengthened(tool)) {
        showDetail(tool, ButtonType::Strengthen, ButtonType::Sale);
    } else {
        showDetail(tool, ButtonType::Sale);
    }
}

void ZRMToolsLayer::showDetail(ZRMToolData* tool, ButtonType first, ButtonType second) {
    // An open popup blocks another, so a quick second tap on a cell does nothing.
    if (tool && !childByTag(DetailPopup)) openOn(this, ZRMToolsDetailLayer::create(tool, first, second), DetailPopup);
}

void ZRMToolsLayer::onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) {
    popup->hideWithAnim();
    if (event == ZRMToolsDetailEventType::Close) return;

    ZRMToolData* tool = popup->getToolsData();
    // The first button means strengthening only for a tool that allows it; `onToolsCell` made the
    // same test when it chose the buttons. For other tools the first button is the sale, as the
    // second is here.
    if (event == ZRMToolsDetailEventType::FirstButton && canBeStrengthened(tool)) {
        // Stored before the selection is shown, because `addPage` fetches it as the base for the
        // material grid.
        ZRMToolManager::sharedManager()->setSmithToolFirst(tool);
        showSmithSelection();
    } else {
        openOn(this, ZRMToolsSaleDetailLayer::create(tool), SalePopup);
    }
}
