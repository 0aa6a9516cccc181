/*
 * Builds the last question before the smith's work and reports a start, a close or a tap on a
 * tool. The upper part is laid out from the top down: the headline's foot places the description,
 * and the description's foot places the plates of the offer. The two tool rows stand at fixed
 * heights instead. One offer, worked out in init, supplies the figures and decides between the
 * start button and the notice.
 */
#include "tools/smith/ZRMToolsSmithLastDetailLayer.h"

#include "tools/smith/SmithOffer.h"

namespace {

enum Tag {
    Back = 101,
    Headline,
    Name,
    Balloon,
    Remark,
    RatePlate,
    Rate,
    CostPlate,
    Cost,
    Base,
    // Each row's heading takes the tag after the row: Base uses 110 and 111, Material 112 and 113,
    // which leaves 114 for Start.
    Material = 112,
    Start = 114
};

constexpr const char* HeadlineFile = "zrm_r_smith_conf_headline.png";

} // namespace

bool ZRMToolsSmithLastDetailLayer::init(ZRMSmithData* smith) {
    if (!smith) return false;
    m_smith = smith;
    initWithPanel("zrm_r_common_detail_back.png");
    // No backTag is passed to initWithPanel here, so Back has to equal the tag that the backdrop
    // gets by default; the child is used without a check for null.
    panel()->childByTag(Back)->setY(panelCentre().y - 15);

    const SmithOffer offer(smith);
    // The call in the argument list adds the headline before the balloon that hangs 5 below it.
    // The balloon's frame is kept for placing the offer.
    const Rect description = addRemark(smith->description, Color::Black, addHeadline().y - 5, Anchor::Top);
    addOffer(offer, description.y - 2);
    addBaseRow(Base, -20);
    addMaterialRow(Material, -105);
    if (offer.isAffordable()) {
        addToPanel(localizedButton("zrm_r_tool_btn_ok"), Start, {panelCentre().x, 3}, Anchor::Bottom);
    } else {
        addRemark(localized("message_do_not_have_enough_money"), layout::WarningColor, 15, Anchor::Centre);
    }
    return true;
}

Rect ZRMToolsSmithLastDetailLayer::addHeadline() {
    const Vec2 middle{panelCentre().x, clearOfStatusBar(panelSize().height + 25, HeadlineFile)};
    const Rect headline = addToPanel(fileSprite(HeadlineFile), Headline, middle)->frame();
    // A long name is squeezed to leave 60 of the headline's width free.
    addToPanel(squeezed(messageLabel(m_smith->name, 15), headline.width - 60), Name, middle + Vec2{10, -6});
    return headline;
}

// Returns the balloon's frame rather than the text's, so that what comes next can be placed
// against the balloon's edge.
Rect ZRMToolsSmithLastDetailLayer::addRemark(const std::string& text, Color color, float y, Vec2 anchor) {
    const Rect balloon =
        addToPanel(fileSprite("zrm_r_smith_conf_balloon.png"), Balloon, {panelCentre().x, y}, anchor)->frame();
    const TextStyle style{.box = {balloon.width - 10, balloon.height}, .align = TextAlign::Centre, .color = color};
    addToPanel(messageLabel(text, 12, style), Remark, balloon.centre() + Vec2{0, 2});
    return balloon;
}

void ZRMToolsSmithLastDetailLayer::addOffer(const SmithOffer& offer, float top) {
    constexpr float gap = 10;
    Sprite* rate = localizedSprite("zrm_r_smith_conf_rate");
    Sprite* cost = localizedSprite("zrm_r_smith_conf_kp");
    // Centres the two plates and their gap as one group. With widths of 100 and 120 the group is
    // 100 + 10 + 120 = 230 wide, so the left plate starts 115 left of the middle. The cost plate
    // then follows from the frame of the rate plate, which must already be in place.
    addToPanel(rate, RatePlate, {panelCentre().x - (rate->width() + gap + cost->width()) / 2, top}, Anchor::TopLeft);
    addToPanel(cost, CostPlate, {rate->frame().right() + gap, rate->frame().centre().y}, Anchor::Left);
    addToPanel(digitLabel(Digits::Yellow, offer.successPercent), Rate, rate->frame().centre() + Vec2{-6, -11});
    addToPanel(digitLabel(Digits::Yellow, TVLStringUtil::moneyFormat(offer.cost)), Cost,
               cost->frame().centre() + Vec2{11, -9});
}

void ZRMToolsSmithLastDetailLayer::onTap(int tag) {
    using Event = ZRMToolsSmithLastDetailEventType;
    // Each tag but Start is reported as Close.
    if (m_delegate) m_delegate->onEventToolsSmithLast(this, tag == Start ? Event::Start : Event::Close);
}

void ZRMToolsSmithLastDetailLayer::onEventToolsDetailCell(ZRMToolsDetailCellLayer* row,
                                                          ZRMToolsDetailCellEventType /*event*/) {
    // The kind of event is not looked at: whatever a row reports reaches the delegate as a tap on
    // its icon, with the row to tell base from material.
    if (m_delegate) m_delegate->onEventToolsSmithLastOnToolIcon(this, row);
}
