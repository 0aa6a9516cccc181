// What a stab sets off around its hole.

#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/ZRMBattlePlayerUtils.h"
#include "battle_ui/barrel/BarrelPictures.h"
#include "battle_ui/barrel/ZRMBattleTaruLayer.h"
#include "tavlo/TVLScrollView.h"

#include <fmt/format.h>

namespace {

constexpr DigitAtlas StabsLeftDigits{"zrm_r_tools_effect_14_num.png", {15, 35}, '+'};
/// Between a balloon's tail and the middle of its hole's button.
constexpr float BalloonGap = 25;
// The stay is counted from the start of the pop, which takes 0.25 s of it, so a balloon is gone
// after 0.9 s.
constexpr float BalloonSeconds = 0.8f, BalloonFadeSeconds = 0.1f;

/// Pops up from the tip of its tail, stays a moment and fades, with all that is in it.
void popBalloon(Node* balloon) {
    const Action fade = act::sequence({act::delay(BalloonSeconds), act::fadeOut(BalloonFadeSeconds)});
    // The pieces fade by themselves along with the balloon, so they must all be added before this
    // is called.
    for (Node* piece : balloon->children()) piece->run(fade);
    balloon->setScale(0);
    balloon->run(act::sequence({act::easeIn(act::scaleTo(0.2f, 1.1f), 5), act::easeIn(act::scaleTo(0.05f, 1), 5)}));
    balloon->run(act::sequence({fade, act::removeSelf()}));
}

} // namespace

TVLScrollView* ZRMBattleTaruLayer::scrollView() const {
    // The slice lies in the scroll view's content, so the scroll view is two steps up. Null while
    // the slice is not in one.
    return parent() ? dynamic_cast<TVLScrollView*>(parent()->parent()) : nullptr;
}

AnimationNode* ZRMBattleTaruLayer::playInContent(const std::string& file, const std::string& section, int id,
                                                 Vec2 centre) {
    if (!scrollView()) return nullptr;
    // Made a child of the content and not of the slice, whose children go when it is rebuilt. The
    // centre is therefore in the content's coordinates.
    return playCentred(parent(), {.file = file, .section = section, .id = id, .listener = this}, centre);
}

void ZRMBattleTaruLayer::OnAnimSectionEnd(int id, const std::string& /*section*/) {
    if (!scrollView()) return;
    // The bolt hangs beside the scroll view, the other animations lie in its content, so the id
    // decides where to look.
    removeFinishedOnNextStep(id == ZeusTag ? scrollView()->parent() : parent(), id);
}

// What the sword strikes

void ZRMBattleTaruLayer::showFind(TVLButtonView* button, ZRMBattleHoleData* hole) {
    const bool byMe = hole->stabbedBy == ZRMBattleManagerHelper::getManager()->getPlayerNoSelf();
    // Waits until the sword is in. The hole and the button are held by references so that they
    // outlive the wait, and the type is copied so that a later change of the hole does not alter
    // what was found.
    after(ThrustSeconds, [this, byMe, type = hole->holeType, hole = Ref(hole), button = Ref(button)] {
        // A recycled slice has other holes under the same buttons, and the effect would play at
        // the wrong one.
        if (buttonOfHole(hole->holeIndex) != button) return; // it has scrolled away since
        if (type == ZRMHoleType::KP) addCoinAnim(button);
        if (type == ZRMHoleType::Tool) addToolAnim(button, hole);
        if (type == ZRMHoleType::Pirate && byMe) addHitAnim(button);
    });
}

void ZRMBattleTaruLayer::addCoinAnim(TVLButtonView* button) {
    // The local number in the tag keeps the coins of neighbouring holes apart when several are
    // struck together.
    playInContent("flash/zrm_f_battle_coin.sam", "coin", FirstCoinTag + localHole(button), centreInContent(button));
}

void ZRMBattleTaruLayer::addToolAnim(TVLButtonView* button, ZRMBattleHoleData* hole) {
    AnimationNode* animation =
        playInContent("flash/zrm_f_battle_tool_get.sam", "tool_get", FirstToolGetTag + localHole(button),
                      centreInContent(button) + Vec2{0, 20});
    const std::string icon = barrel::toolIconPicture(hole->holeToolId, "flash/");
    // Without an icon the animation keeps the picture it came with.
    if (animation && !icon.empty()) animation->replacePicture("zrm_f_battle_tool_get_150x150.png", icon);
}

void ZRMBattleTaruLayer::addHitAnim(TVLButtonView* button) {
    playInContent("flash/zrm_f_battle_hit_back.sam", "hit_1", HitBackTag, centreInContent(button));
    playInContent("flash/zrm_f_battle_hit_front.sam", "hit_2", HitFrontTag, centreInContent(button));
}

void ZRMBattleTaruLayer::showRowBonus(int row) {
    const auto addMark = [this](int container, const std::string& file, Vec2 centre, const Action& show) {
        Sprite* mark = fileSprite(file);
        mark->setPosition(centre);
        mark->setOpacity(0);
        // Hidden until the sword is in. The marks are not removed when they have faded; they stay
        // in their container until clearBonusMarks.
        mark->run(act::sequence({act::delay(ThrustSeconds), show}));
        childByTag(container)->addChild(mark);
        return mark;
    };
    const Action flash = act::fadeOut(1);
    // 0.1 + 0.05 + 0.85 s make one second, so the words vanish together with the flash.
    const Action pop = act::sequence(
        {act::spawn({act::fadeIn(0.1f), act::scaleTo(0.1f, 1.1f)}), act::scaleTo(0.05f, 1), act::fadeOut(0.85f)});

    const std::string back = fmt::format("zrm_r_taru_bonus_line_back_{}.png", row + 1);
    // The line's lower edge lies at the slice's foot for the lower row and at half its height for
    // the upper one. With a slice of 200 and a picture of 90 the middles are at 45 and 145.
    const Vec2 middle{width() / 2, pictureSize(back).height / 2 + (row == 0 ? height() / 2 : 0)};
    addMark(BonusBacksTag, back, middle, flash);
    addMark(BonusMarksTag, "zrm_r_taru_bonus_line_over.png", middle, flash);

    Sprite* title = addMark(BonusMarksTag, "zrm_r_taru_bonus_line_title.png", middle - Vec2{30, 0}, pop);
    Sprite* gain = addMark(BonusMarksTag, "zrm_r_battle_bonus_str.png", middle, pop);
    // Places the second word 5 to the right of the first. Both must still have their full size
    // here, as the frame is measured, so they shrink to nothing only afterwards.
    gain->setX(title->frame().right() + 5 + gain->width() / 2);
    for (Sprite* words : {title, gain}) words->setScale(0);
}

// The skill behind the stab

void ZRMBattleTaruLayer::showSkill(TVLButtonView* button, const ZRMBattleHoleData& hole) {
    const ZRMBattleManager* battle = ZRMBattleManagerHelper::getManager();
    const ZRMBattlePlayer* stabber = battle->getPlayer(hole.stabbedBy);
    // The helpers below use the parent and the scroll view without asking again, so this test has
    // to stay ahead of them.
    if (!stabber || !scrollView()) return;

    const bool byMe = stabber == battle->getPlayerSelf();
    // Stabs left mean nothing once the pirate is found, so his hole gets no balloon.
    if (byMe && !hole.hidesPirate()) showStabsLeft(button, *battle->getPlayerSelf());
    // In an online battle the effects of a rival's skill are not played; in other battles they
    // are.
    if (!byMe && isOnlineBattle()) return;

    const ZRMToolData* tool = stabber->getBattleTool(stabber->activeSkillSocket);
    const ZRMSkillType skill = ZRMBattlePlayerUtils::skillOf(tool).type;
    if (skill == ZRMSkillType::Horizontal1) {
        addToolEffectMultiplesHorizontal1(button);
    } else if (skill != ZRMSkillType::None && tool->toolId == rules::ZeusTool) {
        addToolEffectZeus();
    }
}

void ZRMBattleTaruLayer::showStabsLeft(TVLButtonView* button, const ZRMBattlePlayer_Self& self) {
    const ZRMSkillType skill = ZRMBattlePlayerUtils::skillOf(self.getBattleToolUsingSelf()).type;
    // The count still includes the present stab: 3 shows 2, and at 1 there is no balloon.
    if (skill == ZRMSkillType::ConstantlyCount && self.extraStabCount > 1) {
        addToolCountAnim(button, self.extraStabCount - 1);
    } else if (skill == ZRMSkillType::ConstantlyLoop) {
        // The flag says whether the series goes on, and picks between the "next" and the "end"
        // balloon.
        self.loopStab ? addToolLoopSuccessAnim(button) : addToolLoopMissAnim(button);
    }
}

bool ZRMBattleTaruLayer::hasBalloonBelow(const Node* button) const {
    // Adding the offset turns the height in the content into one in the window: 900 with an offset
    // of -300 is 600. Holes above the middle of the screen get their balloon below, where there is
    // more room.
    return centreInContent(button).y + scrollView()->getViewOffset().y > layout::DesignScreen.centre().y;
}

void ZRMBattleTaruLayer::addToolCountAnim(TVLButtonView* button, int stabsLeft) {
    const bool below = hasBalloonBelow(button);
    Sprite* picture = localizedSprite(below ? "zrm_r_tools_effect_14_pop_down" : "zrm_r_tools_effect_14_pop_up");
    place(picture, {}, below ? Anchor::Top : Anchor::Bottom);
    AtlasLabel* count = digitLabel(StabsLeftDigits, stabsLeft);
    // Set off from the picture's middle, because the balloon's tail takes up part of its height,
    // on one side or the other.
    count->setPosition(picture->frame().centre() + Vec2{-3, below ? -4.f : 8.f});

    // The lower balloon hangs from its upper edge. With a picture of 120 and a button of 60 that
    // edge is at 120 - 60 - 25 = 35 above the hole's middle, and the lower edge 85 below it: a
    // button's height and the gap, whatever the picture's height.
    const float tail = below ? picture->height() - button->height() - BalloonGap : BalloonGap;
    TVLView* balloon = addTo(parent(), emptyView(), ToolCountTag, centreInContent(button) + Vec2{0, tail});
    balloon->addChild(picture);
    balloon->addChild(count);
    popBalloon(balloon);
}

void ZRMBattleTaruLayer::addLoopBalloon(TVLButtonView* button, const std::string& outcome, int tag) {
    const bool below = hasBalloonBelow(button);
    Sprite* balloon = fileSprite(fmt::format("zrm_r_tools_effect_15_{}_{}.png", outcome, below ? "down" : "up"));
    // The tail points at the hole from either side, so the picture is held by its upper edge below
    // the hole and by its lower edge above it.
    const Vec2 tail = centreInContent(button) + Vec2{0, below ? -BalloonGap : BalloonGap};
    popBalloon(addTo(parent(), balloon, tag, tail, below ? Anchor::Top : Anchor::Bottom));
}

// These two tools drive in many swords at once. One slash or bolt serves them all: a copy for each would only drown
// the picture and the sound.

void ZRMBattleTaruLayer::addToolEffectMultiplesHorizontal1(TVLButtonView* button) {
    // The tag stays taken until the slash has ended and been removed; further stabs until then add
    // neither picture nor sound.
    if (parent()->childByTag(HorizontalTag)) return;
    const Vec2 middleOfRow{parent()->width() / 2, centreInContent(button).y};
    playInContent("flash/zrm_f_tools_effect_38.sam", "one_time", HorizontalTag, middleOfRow);
    playSoundMurasame();
}

void ZRMBattleTaruLayer::addToolEffectZeus() {
    // The holder around the scroll view does not move with the barrel, so the bolt stays in the
    // middle of the window while the view scrolls.
    Node* holder = scrollView()->parent();
    if (!holder || holder->childByTag(ZeusTag)) return;
    const AnimationCue cue{"flash/zrm_f_tools_effect_toolid_76.sam", "one_time", ZeusTag, this};
    // The sound below is played even if the animation could not be loaded.
    if (AnimationNode* bolt = playCentred(holder, cue, holder->frame().centre())) bolt->setSpeed(0.8f);
    playSoundZeus();
}

void ZRMBattleTaruLayer::playSoundMurasame() {
    // Shares its sound with a boss effect, so a change to that one is heard here too.
    ZRMSoundUtils::getInstance()->playEffect_BattleBossTurnDecrement();
}

void ZRMBattleTaruLayer::playSoundZeus() {
    ZRMSoundUtils::getInstance()->playEffect_BattleBossAttack();
}
