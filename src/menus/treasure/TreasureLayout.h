#pragma once

// What the screens of the treasure collection share.

#include "app/ui/Widgets.h"
#include "data/ZRMTreasureCategoryData.h"
#include "data/ZRMTreasureUtils.h"
#include "engine/animation/AnimationNode.h"

namespace treasure {

/// The room for the list or the pager: the window less the bars and the strip with the title.
inline Size browserSize() {
    return {windowSize().width, windowSize().height - layout::AllBarsHeight};
}

/// The category's name, or question marks while that is a secret.
inline std::string shownName(const ZRMTreasureCategoryData* category) {
    return category && ZRMTreasureUtils::isShowCategoryName(category->id) ? category->name : "？？？";
}

// Every animation of a treasure plays its opening once, and then loops.
inline constexpr const char* OpeningSection = "first";
inline constexpr const char* LoopSection = "loop";

inline void loopAfterOpening(AnimationNode* animation, const std::string& endedSection) {
    if (animation && endedSection == OpeningSection) animation->play(LoopSection, true);
}

} // namespace treasure
