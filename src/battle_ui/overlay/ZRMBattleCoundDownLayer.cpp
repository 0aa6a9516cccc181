/*
 * Plays the section that belongs to each value it is given and tells the delegate when "go" has
 * ended. The caller sets the pace by calling with 3, 2, 1 and 0.
 */
#include "battle_ui/overlay/ZRMBattleCoundDownLayer.h"

#include "app/ZRMSoundUtils.h"
#include "app/ui/Widgets.h"

#include <array>

namespace {

/// By value. The sections are numbered in the order they are shown, so "count_1" shows the 3.
constexpr std::array Steps{"count_go", "count_3", "count_2", "count_1"};

} // namespace

bool ZRMBattleCoundDownLayer::init() {
    setSize(windowSize());
    if (AnimationNode* count = loadAnimation("flash/zrm_f_battle_count.sam", Count, this)) {
        centreOn(addTo(this, count, Count), size().centre());
    }
    return true;
}

void ZRMBattleCoundDownLayer::coundDown(int value) {
    AnimationNode* count = child<AnimationNode>(Count);
    // The bounds are checked while the value is still signed, before the cast that would turn a
    // negative one into a huge index.
    if (!count || value < 0 || value >= std::ssize(Steps)) return;
    count->play(Steps[static_cast<std::size_t>(value)]);
    if (value > 0) ZRMSoundUtils::getInstance()->playEffect_BattleCount();
}

void ZRMBattleCoundDownLayer::OnAnimSectionEnd(int id, const std::string& section) {
    // The ends of the three number sections are ignored.
    if (id == Count && section == Steps.front()) didEndGoAnimation();
}

void ZRMBattleCoundDownLayer::didEndGoAnimation() {
    if (m_delegate) m_delegate->didEndCoundDownAnimation(this, 0);
}
