/*
 * Builds the scrolling barrel view and plays the timed scenes of a battle in it. A scroll moves
 * the scenery and recycles the slices before the listener hears of it; the pirate is a child of
 * the scroll view's content, so he is removed and made again as the top slice goes and comes. A
 * stab is handed to every slice, and if it finds the pirate, a chain of timers scrolls up, lets
 * him fly and tells the listener. The height of the barrel must be known before the slices are
 * placed, and they must exist before anything scrolls.
 */
#include "battle_ui/barrel/ZRMBattleBaseLayer.h"

#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/barrel/BarrelPictures.h"
#include "battle_ui/barrel/ZRMBattleZorumaLayer.h"

#include <cstdlib>

namespace {

using PartType = ZRMBattleTaruLayerPartType;

constexpr int FewestParts = 4;
/// How much of the sky lies above the window when the battle begins.
constexpr float SkyHiddenAtStart = 50;
// Counted from the barrel's top, where only 350 of sky follow, so he ends 250 above the content.
constexpr float FlightHeight = 600;
constexpr float SparkleDelay = 2.4f;

ZRMBattleManager& battle() {
    return *ZRMBattleManagerHelper::getManager();
}

/// Twice to the left and to the right of a place.
Action shake(Vec2 place, float reach, float stepSeconds) {
    // The moves go to fixed places and the last one ends at the start, so nothing drifts. Two
    // rounds of four moves at 0.05 s take 0.4 s.
    const auto to = [&](float x) { return act::moveTo(stepSeconds, place + Vec2{x, 0}); };
    return act::repeat(act::sequence({to(-reach), to(0), to(reach), to(0)}), 2);
}

/// A view scales from its corner, so it has to move to grow about its middle.
Action pulse(const Node& view) {
    const auto to = [&](float scale) {
        // A view of 100 by 200 at scale 1.2 has to move by -10 and -20 to keep its middle. The
        // second step, at scale 1, leads back to the position read here.
        const Vec2 corner = view.position() - view.size().centre() * (scale - 1);
        return act::spawn({act::scaleTo(0.1f, scale), act::moveTo(0.1f, corner)});
    };
    return act::sequence({to(1.2f), to(1)});
}

Action hop(Vec2 place) {
    return act::sequence({act::moveTo(0.2f, place + Vec2{0, 10}), act::moveTo(0.2f, place)});
}

} // namespace

bool ZRMBattleBaseLayer::init(ZRMStageData* stage) {
    // Kept first, because the pirate and his flight are later made from it.
    m_stage = stage;
    setSize(windowSize());
    add(pictureView(barrel::backgroundPicture(stage), 1), BackgroundTag);
    addScrollView();
    addTaruParts();
    setVisitZoruma(true);
    setPositionBackGround();
    return true;
}

void ZRMBattleBaseLayer::addScrollView() {
    // The pile from the ground up: the room below, the bottom picture, then one body height for
    // each body slice. The slices and the pirate are placed from this value, so it is set before
    // them.
    m_topBaseY = GroundHeight + pictureSize(barrel::PlainBottom).height +
                 getTaruPartsNum() * pictureSize(barrel::PlainBody).height;
    m_scrollView->setSize(size());
    m_scrollView->m_bBounceHorizontal = false;
    m_scrollView->m_pDelegate = this;
    m_scrollView->setViewSize({width(), m_topBaseY + SkyHeight});
    m_scrollView->setViewOffset(m_scrollView->topOffset() + Vec2{0, SkyHiddenAtStart});
    addTo(add(emptyView(size()), ScrollHolderTag), m_scrollView.get(), 1);
}

void ZRMBattleBaseLayer::addTaruParts() {
    const Size slice = pictureSize(barrel::PlainBody);
    // The highest one may be all but out of the window, so the others have to cover that by themselves.
    const int count = std::max(FewestParts, static_cast<int>(std::ceil(height() / std::max(slice.height, 1.f))) + 1);
    // Starts one place above the top slice, at index -2, which stays blank. The top slice, index
    // -1, gets its lower edge exactly at m_topBaseY, and each further index lies one slice height
    // lower.
    for (int place = 0; place < count; ++place) {
        ZRMBattleTaruLayer* part = ZRMBattleTaruLayer::create();
        const int index = ZRMBattleTaruLayer::TopIndex - 1 + place;
        setTaruParts(part, index);
        const float y = m_topBaseY - (index - ZRMBattleTaruLayer::TopIndex) * slice.height;
        m_taruParts.push_back(addTo(content(), part, PartTag, {width() / 2, y}, Anchor::Bottom));
    }
    setPositionTaruParts();
}

int ZRMBattleBaseLayer::getTaruPartsNum() {
    // Rounds up: with ten holes to a slice, 23 holes need (23 + 9) / 10 = 3 slices, the last of
    // them only partly used.
    return (battle().getHoleNum() + ZRMBattleTaruLayer::HoleCount - 1) / ZRMBattleTaruLayer::HoleCount;
}

void ZRMBattleBaseLayer::setTaruParts(ZRMBattleTaruLayer* part, int index) {
    const int bottom = getTaruPartsNum();
    // With four body slices, -1 is the top, 0 to 3 are body and 4 is the bottom. Indices beyond
    // either end stay None and draw nothing, which lets slices be moved past the barrel's ends.
    PartType type = PartType::None;
    if (index == ZRMBattleTaruLayer::TopIndex) type = PartType::Top;
    if (index >= 0 && index < bottom) type = PartType::Body;
    if (index == bottom) type = PartType::Bottom;
    part->setPart(type, index);
}

TVLButtonView* ZRMBattleBaseLayer::buttonOfHole(int holeIndex) const {
    for (const ZRMBattleTaruLayer* part : m_taruParts) {
        if (TVLButtonView* button = part->buttonOfHole(holeIndex)) return button;
    }
    return nullptr;
}

// Scrolling

void ZRMBattleBaseLayer::tvlScrollViewDidScroll(TVLScrollView* view) {
    setPositionBackGround();
    // The slices are recycled before the listener is called, so it finds the buttons that belong
    // to the new offset.
    setPositionTaruParts();
    if (m_delegate) m_delegate->didScrollTaru(view);
}

float ZRMBattleBaseLayer::getPercentScroll() const {
    const float travel = content()->height() - m_scrollView->height();
    // The offset runs from 0 at the foot down to -travel at the top: with a travel of 500, an
    // offset of -250 gives 0.5. Content that fits the window has no travel and counts as being at
    // the top.
    return travel > 0 ? -m_scrollView->getViewOffset().y / travel : 1;
}

void ZRMBattleBaseLayer::setPositionBackGround() {
    Node* background = childByTag(BackgroundTag);
    // On a window taller than the scenery, that grows to cover it.
    const float scale = std::max(1.f, height() / std::max(background->height(), 1.f));
    const Size spare{background->width() * scale - width(), background->height() * scale - height()};
    background->setScale(scale);
    // Centred sideways. At the top of the barrel the scenery's upper edge meets the window's, at
    // the foot the lower edges meet. The clamp keeps a pull past the ends from baring an edge.
    background->setPosition({-spare.width / 2, -spare.height * std::clamp(getPercentScroll(), 0.f, 1.f)});
}

void ZRMBattleBaseLayer::setPositionTaruParts() {
    const int count = static_cast<int>(m_taruParts.size());
    const float sliceHeight = m_taruParts.front()->height();
    // Without a height no move would change the gap, and the loops below would not end.
    if (sliceHeight <= 0) return;

    const auto gapAboveHighest = [&] {
        // Measured in the window: above 0 there is a bare strip over the highest slice, below
        // minus one slice height that slice is wholly out of sight.
        return height() - (m_taruParts.front()->position().y + sliceHeight + m_scrollView->getViewOffset().y);
    };
    const auto moveDown = [&](ZRMBattleTaruLayer* part, int slices) {
        // The type is asked for both before and after the change, since the pirate must go with
        // the slice that stops being the top and come with the one that becomes it.
        if (part->getPartType() == PartType::Top) setVisitZoruma(false);
        part->setY(part->position().y - slices * sliceHeight);
        setTaruParts(part, part->getTaruNum() + slices);
        if (part->getPartType() == PartType::Top) setVisitZoruma(true);
    };

    // The highest slice jumps below the lowest: of six slices with indices -2 to 3, -2 becomes 4.
    // The rotation keeps the array in order from top to bottom, on which the gap relies. Each
    // round raises the gap by one slice height, so it stops between minus one height and 0, and
    // the second loop has nothing to undo.
    while (gapAboveHighest() < -sliceHeight) {
        moveDown(m_taruParts.front(), count);
        std::rotate(m_taruParts.begin(), m_taruParts.begin() + 1, m_taruParts.end());
    }
    while (gapAboveHighest() > 0) {
        moveDown(m_taruParts.back(), -count);
        std::rotate(m_taruParts.begin(), m_taruParts.end() - 1, m_taruParts.end());
    }
}

void ZRMBattleBaseLayer::scrollToTop() {
    m_savedOffset = {0, m_scrollView->getViewOffset().y};
    m_scrollView->scrollTo(m_scrollView->topOffset());
}

void ZRMBattleBaseLayer::shakeTaru() {
    // Shakes about the current offset, so the view keeps its height while it moves sideways.
    content()->run(shake({0, m_scrollView->getViewOffset().y}, 10, 0.05f));
}

// What happens in the battle. The times count from the call.

bool ZRMBattleBaseLayer::stab(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus) {
    const bool byMe = hole->stabbedBy == battle().getPlayerNoSelf();
    // Every slice is asked, and those without the hole ignore it. A rival's bonus is not shown.
    for (ZRMBattleTaruLayer* part : m_taruParts) part->stab(hole, byMe ? bonus : ZRMSTABBOUNS::None);
    if (!hole->hidesPirate()) return false;

    // The player's own hit is first shown at the hole, so the view goes up only after 1.5 s and he
    // flies at 2.3 s. For a rival's hit he flies as soon as the sword is in, at 0.2 s, and the
    // view follows at 1.6 s. In both cases the listener hears one second after the later of the
    // two steps.
    if (byMe) {
        after(1.5f, [this] { scrollToTop(); });
        after(2.3f, [this] { flyZoruma(); });
        after(3.3f, [this] { didEndFlyAnimation(); });
    } else {
        after(0.2f, [this] { shakeTaru(); });
        after(0.2f, [this] { flyZoruma(); });
        after(1.6f, [this] { scrollToTop(); });
        after(2.6f, [this] { didEndFlyAnimation(); });
    }
    return true;
}

void ZRMBattleBaseLayer::bossTurnScrollAction() {
    // Touches are locked at once, before the first timer, so that the player cannot scroll away
    // from the boss. They return 0.2 s after the way back has begun.
    scrollLock();
    after(0.2f, [this] { scrollToTop(); });
    after(2.6f, [this] { scrollToPlayerPos(); });
    after(2.8f, [this] { scrollUnlock(); });
}

void ZRMBattleBaseLayer::bossAttack() {
    after(1.5f, [this] { scrollToTop(); });
    after(7.3f, [this] { didEndFlyAnimation(); });
}

void ZRMBattleBaseLayer::updateViewKnife() {
    for (ZRMBattleTaruLayer* part : m_taruParts) part->updateKnifeTakeOut();
}

void ZRMBattleBaseLayer::skillMoveZoruma() {
    scrollToTop();
    after(0.2f, [this] { animSkillMoveZoruma(); });
}

void ZRMBattleBaseLayer::didEndFlyAnimation() {
    if (m_delegate) m_delegate->didEndFlyAnimation();
}

// The pirate

void ZRMBattleBaseLayer::setVisitZoruma(bool visible) {
    // When the player has found him, he waits for the view to come up and see him fly.
    const bool hasFlown = battle().isHit() && battle().getPlayerNoHit() != battle().getPlayerNoSelf();
    if (!visible) {
        // Removing him here also drops a flight he may still be in.
        content()->removeChildByTag(PirateTag);
    } else if (!pirate() && !hasFlown) {
        // An existing pirate is left alone, so that this never pulls him back out of the air.
        resetZoruma();
    }
}

void ZRMBattleBaseLayer::resetZoruma() {
    // Reuses a pirate who is still there and only puts him back in place. This does not ask
    // whether he has flown, as setVisitZoruma does.
    if (!pirate()) addTo(content(), ZRMBattleZorumaLayer::create(m_stage), PirateTag);
    place(pirate(), {width() / 2, m_topBaseY}, Anchor::Bottom);
}

void ZRMBattleBaseLayer::flyZoruma() {
    playFly();
    after(SparkleDelay, playKira);
    // He is missing when the top slice is not among the existing ones. Then only the sounds are
    // heard.
    if (!pirate()) return;

    pirate()->run(act::moveTo(0.3f, {pirate()->position().x, m_topBaseY + FlightHeight}));

    AnimationNode* flight = loadAnimation("flash/zrm_f_battle_fly_zoruma.sam", FlightTag, this);
    if (!flight) return;
    const Size shown = shownSize(flight);
    // Centred sideways, with its upper edge at the top of the sky.
    addTo(content(), flight, FlightTag, {(width() - shown.width) / 2, content()->height() - shown.height});
    flight->replacePicture("flyer.png", barrel::flyerPicture(m_stage));
    flight->play("discharge");
}

void ZRMBattleBaseLayer::animSkillMoveZoruma() {
    Node* figure = pirate();
    if (!figure) return;
    if (battle().checkShowCoinSkillZorumaMove()) {
        playCentred(content(), {"flash/zrm_f_battle_coin.sam", "coin", CoinTag, this}, figure->frame().centre());
    }
    // All three are built from where he stands now and end there, and one is picked at random.
    const std::array reactions{hop(figure->position()), shake(figure->position(), 5, 0.02f), pulse(*figure)};
    figure->run(reactions[lrand48() % reactions.size()]);
}

void ZRMBattleBaseLayer::OnAnimSectionEnd(int id, const std::string& /*section*/) {
    // The id given when an animation starts is also its tag, by which it is found here.
    removeFinishedOnNextStep(content(), id);
}

void ZRMBattleBaseLayer::playFly() {
    ZRMSoundUtils::getInstance()->playEffect_BattleDon();
}

void ZRMBattleBaseLayer::playKira() {
    ZRMSoundUtils::getInstance()->playEffect_BattleKira();
}
