/*
 * Shows the number and the total KP of the tools selected in the tool manager, and passes taps on
 * its two buttons to a delegate. It keeps no copy of the selection, so whoever changes the
 * selection has to call updateInfo afterwards to bring the figures and the OK button up to date.
 */
#include "tools/sale/ZRMToolsSaleInfoLayer.h"

#include "data/ZRMToolManager.h"

namespace {

enum Tag { Back = 1, Count, Total, OKButton, DeselectButton };

} // namespace

bool ZRMToolsSaleInfoLayer::init() {
    // The bar takes the size of its backdrop. This comes first because the places below are worked
    // out from width() and centre().
    setSize(add(localizedSprite("zrm_r_tool_sale_back"), Back, {}, Anchor::BottomLeft)->size());
    add(digitLabel(Digits::White, ""), Count, centre() + Vec2{40, 12}, Anchor::Right);
    add(digitLabel(Digits::White, ""), Total, centre() + Vec2{40, -10}, Anchor::Right);
    add(localizedButton("zrm_r_tool_btn_ok"), OKButton, {width() - 2, centre().y}, Anchor::Right);
    add(localizedButton("zrm_r_tool_btn_deselect"), DeselectButton, {2, centre().y}, Anchor::Left);
    // Looks up both labels by tag, so it has to follow their creation.
    showFigures();
    return true;
}

void ZRMToolsSaleInfoLayer::showFigures() {
    const auto* box = ZRMToolManager::sharedManager();
    child<AtlasLabel>(Count)->setText(outOf(box->getSelectCound(), rules::MaxToolsPerSale));
    child<AtlasLabel>(Total)->setText(TVLStringUtil::moneyFormat(box->getSelectTotalKP()));
}

void ZRMToolsSaleInfoLayer::updateInfo() {
    showFigures();
    const bool canSell = ZRMToolManager::sharedManager()->getSelectCound() > 0;
    auto* ok = child<TVLButtonView>(OKButton);
    ok->setTouchEnable(canSell);
    ok->setColor(canSell ? Color::White : TVLButtonView::PressedTint);
}

void ZRMToolsSaleInfoLayer::onTap(int tag) {
    using Event = ZRMToolsSaleInfoEventType;
    // A tap with a tag other than OKButton is reported as DeselectAll.
    if (m_delegate) m_delegate->onEventToolsSaleInfo(this, tag == OKButton ? Event::OK : Event::DeselectAll);
}
