#pragma once

#include "tavlo/TVLButtonView.h"

/// Settings for a whole window's worth of views.
class ZRMWinUtils {
public:
    ZRMWinUtils() = delete;

    /// Gives every button anywhere under the node this cursor priority.
    static void changePriorityChildrenButton(Node* node, int priority);
};
