#pragma once

// Where a touch would go, worked out without touching anything.

#include "tavlo/TVLButtonView.h"

/// Whether a touch that began at this point of the window right now would press the button: it is on the stage, nothing
/// above it takes the touch, and neither it nor a view around it is switched off.
bool wouldPress(const TVLButtonView* button, Vec2 point);
