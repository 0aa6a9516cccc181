#pragma once

// The measures that all screens share, in design points.

#include "tavlo/Prelude.h"

namespace layout {

/// The screen that everything is drawn for. The real window is as wide, but may be taller.
inline constexpr Size DesignScreen{320, 480};

/// The hub's status bar.
inline constexpr Size TopBar{320, 70};
/// The strip at the bottom edge that pages keep clear.
inline constexpr Size BottomBar{320, 40};
inline constexpr Size TabBar{320, 46};
inline constexpr float AllBarsHeight = TopBar.height + BottomBar.height + TabBar.height;
/// What a home screen leaves of the window's height for the hub's bars where they overlap it: 60 above, 25 below.
inline constexpr float HomeScreenMargin = 85;

inline constexpr Color TextColor{55, 50, 40};
inline constexpr Color WarningColor{255, 0, 0};

// Tags, and z-orders, of what lies above everything else in a scene.
inline constexpr int TouchBlockerTag = 0x7ffffffc;
inline constexpr int LoadingOverlayTag = 0x7fffffff;

} // namespace layout
