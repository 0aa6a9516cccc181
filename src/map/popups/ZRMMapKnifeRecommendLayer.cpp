/*
 * Offers one or two animated choices in a popup and turns each tap into an event for the delegate.
 * init decides from the knife count which choices there are, addChoice lays a tagged touch area
 * over each animation, and onTap translates that tag.
 */
#include "map/popups/ZRMMapKnifeRecommendLayer.h"

#include "app/ui/Animations.h"
#include "data/ZRMStatusManager.h"

namespace {

/// From the centre line to each of two buttons.
constexpr float Spread = 53;

} // namespace

bool ZRMMapKnifeRecommendLayer::init() {
    initWithPanel(localized("zrm_r_ready_charge_back"), {.delay = 0.1f});
    const bool hasKnife = ZRMStatusManager::sharedManager()->getMagicKnifeCount() > 0;
    if (hasKnife) addChoice("use", UseAnimation, UseButton, panelCentre().x - Spread);
    // Without a knife the buy choice stands alone on the centre line; with one, the two stand 53
    // to either side of it.
    addChoice("buy", BuyAnimation, BuyButton, panelCentre().x + (hasKnife ? Spread : 0));
    return true;
}

void ZRMMapKnifeRecommendLayer::addChoice(const std::string& section, Tag animationTag, Tag buttonTag, float x) {
    const AnimationCue cue{
        .file = "flash/zrm_f_ready_charge.sam", .section = section, .id = animationTag, .loop = true};
    AnimationNode* animation = playCentred(panel(), cue, {x, 20});
    // The touch area takes its size and position from the animation, so without one the choice is
    // left out altogether.
    if (!animation) return;
    animation->replacePicture("words.png", localized("zrm_r_ready_charge_words_" + section));
    addToPanel(touchArea(shownSize(animation)), buttonTag, animation->position());
}

void ZRMMapKnifeRecommendLayer::onTap(int tag) {
    using enum ZRMMapKnifeRecommendEventType;
    // Any tag that belongs to neither choice is reported as Close.
    if (m_delegate) m_delegate->onEventKnifeRecommend(this, tag == UseButton ? Use : tag == BuyButton ? Buy : Close);
}
