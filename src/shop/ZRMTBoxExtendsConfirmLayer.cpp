/*
 * Asks a yes-or-no question with two buttons and passes the answer to the delegate.
 */
#include "shop/ZRMTBoxExtendsConfirmLayer.h"

bool ZRMTBoxExtendsConfirmLayer::init(ZRMTBoxExtendsConfirmLayerDelegate* listener) {
    m_delegate = listener;
    return initWithChoices("zrm_r_ready_charge_use_back", {"zrm_r_ready_charge_use_bottun_1", YesButton},
                           {"zrm_r_ready_charge_use_bottun_2", NoButton});
}

void ZRMTBoxExtendsConfirmLayer::onTap(int tag) {
    using enum ZRMTBoxExtendsConfirmEventType;
    // A tag other than YesButton counts as No, so nothing is spent by mistake.
    if (m_delegate) m_delegate->onEventTBoxExtendsConfirm(this, tag == YesButton ? Yes : No);
}
