/*
 * Lays out the credits page around one middle point and sends its taps on. The two logos open the
 * dialogs of CompanyLinks, and the return button tells the delegate, which has to take the page
 * away.
 */
#include "menus/other/ZRMOtherCreditLayer.h"

#include "api/Operations.h"
#include "data/ZRMStatusManager.h"

namespace {

// Keeps what follows the last hyphen: "game-1.2" would give "1.2". Without a hyphen, npos + 1
// wraps round to 0 and the whole id stays.
constexpr std::string_view GameVersion = api::ClientId.substr(api::ClientId.rfind('-') + 1);

} // namespace

bool ZRMOtherCreditLayer::init() {
    setSize(windowSize());
    TVLButtonView* back = localizedButton("zrm_r_common_btn_return");
    add(back, Return, {4, height() - layout::TopBar.height - layout::TabBar.height - 2 * back->height() - 4});

    const Vec2 middle{centre().x, (height() - layout::AllBarsHeight) / 2};
    const TextStyle style{.align = TextAlign::Centre, .color = layout::TextColor};
    const std::string id = ZRMStatusManager::sharedManager()->getInviteCode();
    add(localizedSprite("zrm_r_other_crdt_ver_back"), Panel, middle);
    add(boldLabel(TVLStringUtil::fill("Ver  %s", GameVersion), 15, style), Version, middle + Vec2{0, -80});
    add(boldLabel("ID : " + id, 12, style), PlayerId, middle + Vec2{0, -140});
    add(fileButton("zrm_r_other_credit_orrin.png"), Publisher, middle + Vec2{-75, 0}, Anchor::Centre);
    add(fileButton("zrm_r_other_credit_wd.png"), Developer, middle + Vec2{75, 0}, Anchor::Centre);
    return true;
}

void ZRMOtherCreditLayer::onTap(int tag) {
    // The button's tag serves as the dialog's tag as well.
    if (tag == Publisher) onCreditORV(tag);
    if (tag == Developer) onCreditWD(tag);
    if (tag == Return && m_delegate) m_delegate->onEventOtherCreditLayer(this, ZRMOtherCreditLayerEvent::Return);
}
