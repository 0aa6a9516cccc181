#pragma once

#include "data/ZRMPresentManager.h"
#include "tavlo/TVLButtonView.h"

/// A menu's way into the present box is grey, and takes no touches, while the box is empty.
inline void enableWhilePresentsWait(TVLButtonView* entry) {
    constexpr Color Grey{166, 166, 166};
    const bool anyWaits = ZRMPresentManager::sharedManager()->getPresentCount() > 0;
    entry->setTouchEnable(anyWaits);
    entry->getSprite()->setColor(anyWaits ? Color::White : Grey);
}
