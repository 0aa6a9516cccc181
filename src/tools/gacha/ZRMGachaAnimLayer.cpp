/*
 * Plays the sections of a `GachaPlayList` and performs each one's cue as it begins. `m_next` is
 * the index of the section after the one that is playing, and 0 until the show starts. Plain
 * sections follow one another when they end; looped ones wait for the stab or the final tap. The
 * sword is a sprite of its own, moved by the finger over an invisible strip at the bottom.
 */
#include "tools/gacha/ZRMGachaAnimLayer.h"

#include "app/ZRMSoundUtils.h"
#include "app/ui/Animations.h"
#include "engine/core/Files.h"
#include "tavlo/TVLStringUtil.h"
#include "tools/gacha/GachaFiles.h"

#include <cmath>

namespace {

using Cue = ZRMGachaAnimLayerSectionData::Cue;

constexpr Vec2 HoleFromCentre{19, -72};
/// How near to the hole the sword must be let go.
constexpr float StabReach = 5;
// The scale at the hole; it grows by 1 towards the bottom edge, to 1.75.
constexpr float SwordScaleAtHole = 0.75f;

// The moments of the animation's sections that have a sound, in seconds.
constexpr float PopTime = 0.8f;
constexpr float BellTime = 1.4f;
constexpr float FanfareTime = 1.0f;
constexpr float GrandFanfareTime = 0.45f;
constexpr float CheerTime = 1.0f;

ZRMSoundUtils* sounds() {
    return ZRMSoundUtils::getInstance();
}

void playFanfare(bool grand) {
    grand ? sounds()->playEffect_GachaFare2() : sounds()->playEffect_GachaFare1();
    sounds()->playEffect_BattleCheer();
}

} // namespace

bool ZRMGachaAnimLayer::init(ZRMGachaToolData* draw) {
    if (!draw) return false;
    setGachaToolData(draw);
    m_playList = GachaPlayList::draw(draw->getTypeRare());

    m_animation = loadAnimation(gacha::AnimationFile, Animation, this);
    if (!m_animation) return false;
    const std::string prize = TVLStringUtil::fill("flash/zrm_r_tools_s/zrm_r_tool_s_%04d.png", draw->getToolID());
    // Tool 37 looks for "zrm_r_tool_s_0037.png". If there is no such file, the animation keeps its
    // own picture.
    if (Files::exists(prize)) m_animation->replacePicture(gacha::PrizeSlot, prize);
    if (!m_playList.background.empty()) m_animation->replacePicture(gacha::BackgroundSlot, m_playList.background);
    centreOn(add(m_animation.get(), Animation), centre());

    m_sword = add(fileSprite("zrm_r_gacha_magic_sword.png"), Sword);
    m_sword->setOpacity(0);
    return true;
}

void ZRMGachaAnimLayer::stand() {
    m_animation->play("stand_loop", true);
}

void ZRMGachaAnimLayer::didEndViewChangeMove() {
    if (m_next == 0) playNextSection();
}

void ZRMGachaAnimLayer::playNextSection() {
    if (!isAnimSectionCounterValid()) return;
    const ZRMGachaAnimLayerSectionData& section = m_playList.sections[m_next++];
    m_animation->play(section.sectionName, section.loop);
    // The cue goes through an action, because this can be called from the animation's own
    // callback, and `End` makes the listener remove this layer.
    run(act::call([this, cue = section.cue] { perform(cue); }));
}

void ZRMGachaAnimLayer::OnAnimSectionEnd(int /*id*/, const std::string& /*section*/) {
    // The idle loop plays while `m_next` is 0, and its end must not start the show. The check also
    // keeps the index from going below zero.
    if (m_next > 0 && !m_playList.sections[m_next - 1].loop) playNextSection();
}

void ZRMGachaAnimLayer::perform(Cue cue) {
    switch (cue) {
    case Cue::None: return;
    case Cue::OfferSword: return addKnifeMoveButton();
    case Cue::Pop: return after(PopTime, [] { sounds()->playEffect_BattleDon(); });
    case Cue::Bell: return after(BellTime, [] { sounds()->playEffect_GachaTwinkle(); });
    case Cue::Fanfare: return after(FanfareTime, [] { playFanfare(false); });
    case Cue::GrandFanfare: return after(GrandFanfareTime, [] { playFanfare(true); });
    case Cue::AwaitTap: return addAnimEndButton();
    // This comes as the closing fade begins, not when it is over.
    case Cue::End: return delegateDidEndAnim();
    case Cue::Cheer: return playSoundCheearWithDelay();
    }
}

void ZRMGachaAnimLayer::playSoundCheearWithDelay() {
    after(CheerTime, [] { sounds()->playEffect_BattleCheer(); });
}

void ZRMGachaAnimLayer::addKnifeMoveButton() {
    // A taller window lifts the barrel, and the area grows with it, so that it always holds the sword of the hint.
    const float lift = std::max(0.f, windowSize().height - layout::DesignScreen.height) / 2;
    // A window 100 taller than the design gives a lift of 50 and an area 170 high.
    add(touchArea({width(), 120 + lift}), KnifeButton);
}

void ZRMGachaAnimLayer::addAnimEndButton() {
    add(touchArea(size()), EndButton);
}

void ZRMGachaAnimLayer::delegateDidEndAnim() {
    if (m_delegate) m_delegate->onEventGachaAnimLayer(this, ZRMGachaAnimLayerEvent::Ended);
}

void ZRMGachaAnimLayer::buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) {
    if (button->tag() != KnifeButton) return GachaStage::buttonEvent(button, event, touch);

    placeSword(touch);
    if (event == TVLButtonViewEventTouchDown) {
        m_sword->stopAllActions(); // it may still be fading from the last try
        m_sword->setOpacity(255);
    } else if (event != TVLButtonViewEventDragInside && event != TVLButtonViewEventDragOutside) {
        // Any event but a touch down or a drag lets the sword go. Drags outside the strip still
        // count, as the hole lies above it.
        releaseSword();
    }
}

void ZRMGachaAnimLayer::onTap(int tag) {
    if (tag != EndButton) return;
    // Removed first, so that a second tap cannot skip a further section.
    removeChildByTag(EndButton);
    playNextSection();
}

Vec2 ZRMGachaAnimLayer::stabPoint() const {
    return centre() + HoleFromCentre;
}

void ZRMGachaAnimLayer::placeSword(const Touch* touch) {
    // The finger's place in the window serves as a place in this layer, which keeps the sword in sight above it.
    const float y = touch->location().y;
    const Vec2 hole = stabPoint();
    const float nearness = (hole.y - y) / hole.y; // to the player: 1 at the bottom edge, 0 at the hole
    m_sword->setScale(SwordScaleAtHole + std::max(0.f, nearness));
    // Only the finger's height counts. With the hole at y 300, a finger at 300 puts the sword 11
    // to the right of it, too far for a stab. At 400 the nearness is -0.33, the sword is held at
    // the hole's height and under 3 to the right, which is close enough.
    m_sword->setPosition({std::max(hole.x, centre().x + 30 + 25 * nearness), std::min(hole.y, y)});
}

void ZRMGachaAnimLayer::releaseSword() {
    m_sword->run(act::fadeOut(0.2f));
    const Vec2 miss = m_sword->position() - stabPoint();
    // The flag lets only one stab through, even if another release comes before the action runs.
    // The action also keeps `stab` from removing the button inside its own event.
    if (std::hypot(miss.x, miss.y) < StabReach && !std::exchange(m_stabbed, true)) run(act::call([this] { stab(); }));
}

void ZRMGachaAnimLayer::stab() {
    removeChildByTag(KnifeButton);
    removeChildByTag(Sword);
    // Leaves "start" or "loop", whichever is playing, for "stick".
    m_next = GachaPlayList::StabIndex;
    playNextSection();
    sounds()->playEffect_BattleStab();
}
