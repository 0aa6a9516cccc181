/*
 * Builds a prompt with an extend button, a tool box button and a close button, and turns the
 * tapped tag into one event for the delegate.
 */
#include "shop/ZRMKnifeRecommendLayerForTBox.h"

#include "data/ZRMStatusManager.h"

bool ZRMKnifeRecommendLayerForTBox::init() {
    initWithChoices("zrm_r_tools_charge_back", {"zrm_r_tools_charge_use_bottun", ExtendButton},
                    {"zrm_r_tools_charge_toolbox_bottun", ToolBoxButton}, /*withCloseButton=*/true);
    const TextStyle style{.box = {200, 100}, .align = TextAlign::Centre, .color = Color::Black};
    const float middle = panelCentre().x;
    addToPanel(messageLabel(localized("message_tool_capacity_extension"), 12, style), Message, {middle, middle - 25});

    // Extending costs a magic knife, so without one the button takes no touches and looks pressed.
    // The other ways out stay open.
    if (ZRMStatusManager::sharedManager()->getMagicKnifeCount() == 0) {
        auto* extend = panel()->child<TVLButtonView>(ExtendButton);
        extend->setTouchEnable(false);
        extend->setColor(TVLButtonView::PressedTint);
    }
    return true;
}

void ZRMKnifeRecommendLayerForTBox::onTap(int tag) {
    using enum ZRMKnifeRecommendEventType;
    if (!m_delegate) return;
    // A tag that belongs to neither choice counts as Close.
    m_delegate->onEventKnifeRecommend(this, tag == ExtendButton ? Extend : tag == ToolBoxButton ? ToolBox : Close);
}
