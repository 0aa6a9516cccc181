/*
 * Lays out the base above a material slot and lets the slot's content decide the rest: a filled
 * one brings the button for choosing a smith and a warning, an empty one the ways to choose a
 * material. The choice is made once in init, and taps leave as events for the delegate.
 */
#include "tools/smith/ZRMToolsSmithSelectDetailLayer.h"

namespace {

enum Tag { Base = 102, Material = 104, ChooseMaterial = 106, ChooseSmith, Balloon };

} // namespace

bool ZRMToolsSmithSelectDetailLayer::init() {
    initWithPanel("zrm_r_common_detail_back.png");
    addBaseRow(Base, 35);
    const ZRMToolsDetailCellLayer* material = addMaterialRow(Material, -60);

    const Vec2 buttonFoot = panelCentre() - Vec2{0, 120};
    if (material->getData()) {
        addToPanel(localizedButton("zrm_r_tool_btn_smith"), ChooseSmith, buttonFoot, Anchor::Bottom);
        addBalloon(commentBalloon(localized("message_disappear_tool"), layout::WarningColor, 12), Balloon);
    } else {
        // The empty slot is a button too. It shares its tag with the select button below, so both
        // lead to the same event.
        addToPanel(fileButton("zrm_r_tool_common_back_s.png"), ChooseMaterial, material->position());
        addHeading("zrm_r_smith_conf_material", ChooseMaterial, material);
        addToPanel(localizedButton("zrm_r_tool_btn_select"), ChooseMaterial, buttonFoot, Anchor::Bottom);
        addBalloon(commentBalloon(localized("message_select_same_kind_lebel_tools"), Color::Black, 11), Balloon);
    }
    return true;
}

void ZRMToolsSmithSelectDetailLayer::onTap(int tag) {
    if (!m_delegate) return;
    using Event = ZRMToolsSmithSelectDetailEventType;
    // A tag that is neither the close nor the smith button counts as choosing a material, so a new
    // button needs a case of its own here.
    const Event event = tag == CloseTag      ? Event::Close
                        : tag == ChooseSmith ? Event::ChooseSmith
                                             : Event::ChooseMaterial;
    m_delegate->onEventToolsSmithSelect(this, event);
}

void ZRMToolsSmithSelectDetailLayer::onEventToolsDetailCell(ZRMToolsDetailCellLayer* row,
                                                            ZRMToolsDetailCellEventType /*event*/) {
    if (m_delegate) m_delegate->onEventToolsSmithSelectOnToolIcon(this, row);
}
