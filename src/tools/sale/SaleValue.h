#pragma once

#include "app/ui/Widgets.h"

/// Adds the plate that tells what a sale brings, centred on the position, with the KP as the child of the next tag.
inline void addSaleValue(Node* panel, int tag, Vec2 position, int kp) {
    addTo(panel, localizedSprite("zrm_r_tool_detail_kp_back"), tag, position);
    addTo(panel, digitLabel(Digits::Yellow, TVLStringUtil::moneyFormat(kp)), tag + 1, position + Vec2{15, -9});
}
