/*
 * Draws one slice of the barrel from the holes that the battle manager holds, and turns taps on it
 * into stabs. Being given a new place rebuilds the children only if the type changes, and then
 * redraws swords and tools without animation; a stab adds its sword with movement and starts the
 * effects. The slice number links the ten local holes to the holes of the whole barrel, so it has
 * to be right before any hole is looked up.
 */
#include "battle_ui/barrel/ZRMBattleTaruLayer.h"

#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/barrel/BarrelPictures.h"

#include <fmt/format.h>

namespace {

using PartType = ZRMBattleTaruLayerPartType;

/// The lower left corners of the holes' buttons: the upper row, then the lower.
constexpr std::array<Vec2, ZRMBattleTaruLayer::HoleCount> HolePlaces{
    {{43, 98}, {98, 98}, {149, 98}, {203, 98}, {253, 98}, {19, 0}, {72, 0}, {123, 0}, {175, 0}, {228, 0}}};

// How far the foreground reaches below the lower edge of the bottom picture.
constexpr float ForegroundDrop = 20, BossForegroundDrop = 70;
// Longer than the thrust, so that the icon appears only after the sword is in.
constexpr float ToolIconDelay = 0.5f;

ZRMBattleManager& battle() {
    return *ZRMBattleManagerHelper::getManager();
}

std::string swordPicture(int colour) {
    // The clamp keeps an odd number, such as 0, on one of the existing colours.
    return fmt::format("zrm_r_taru_sword_{}.png", std::clamp(colour, 1, rules::MostPlayers));
}

void putSword(TVLButtonView* button, const ZRMBattleHoleData& hole) {
    // A rival who has left an online battle has no place in the turn order any more.
    const ZRMBattlePlayer* stabber = battle().getPlayer(hole.stabbedBy);
    // The turn order counts from 0 and the pictures from 1. Without a player the stabber's number
    // itself picks the colour.
    button->setBackgroundWithFile(swordPicture(stabber ? stabber->turnOrder + 1 : hole.stabbedBy));
    button->setTouchDownEffectEnable(true);
}

void removeSword(TVLButtonView* button) {
    button->setTouchDownEffectEnable(false);
    // An empty node takes the sword's place and the button keeps its size, so it can still be
    // tapped. As it is no Sprite, updateKnifeTakeOut can tell a bare hole from one that shows a
    // sword.
    button->setBackgroundWithNode(Node::create(), button->size());
}

void fadeAway(Node* node) {
    // Gives up its tag first, so that a new icon for the same hole can take it during the fade.
    // Stopping the actions keeps a pending fade-in from bringing the node back.
    node->setTag(Node::NoTag);
    node->stopAllActions();
    node->run(act::sequence({act::fadeTo(0.2f, 0), act::removeSelf()}));
}

} // namespace

bool ZRMBattleTaruLayer::init() {
    // Every type takes the size of a body slice, because the barrel view stacks them at equal
    // steps.
    setSize(pictureSize(barrel::PlainBody));
    return true;
}

void ZRMBattleTaruLayer::setPart(PartType type, int taruNum) {
    // Set before the holes are read below, since it decides which ones this slice shows.
    m_taruNum = taruNum;
    if (std::exchange(m_partType, type) != type) rebuild();
    updateHole();
}

void ZRMBattleTaruLayer::rebuild() {
    removeAllChildren();
    const ZRMStageData* stage = battle().getCurrentStage();
    const ZRMTreasureData* treasure = battle().getTreasure();
    const auto slice = [&](const char* name) { return fileSprite(barrel::slicePicture(name, stage, treasure)); };

    switch (m_partType) {
    case PartType::None: break;
    case PartType::Top:
        add(slice("top"), SliceTag, {}, Anchor::BottomLeft);
        if (const std::string plate = barrel::namePlatePicture(stage, treasure); !plate.empty()) {
            add(fileSprite(plate), NamePlateTag, centre() + Vec2{0, 2});
        }
        break;
    case PartType::Body:
        add(slice("body"), SliceTag, {}, Anchor::BottomLeft);
        for (int local = 0; local < HoleCount; ++local) {
            add(touchArea(pictureSize(swordPicture(1))), FirstHoleTag + local, HolePlaces[local]);
        }
        break;
    case PartType::Bottom: {
        // Hangs from the layer's upper edge, as the bottom picture may differ in height from a
        // body slice. The foreground is then measured from its real lower edge.
        const Rect foot = add(slice("bottom"), SliceTag, {0, height()}, Anchor::TopLeft)->frame();
        const float drop = ZRMStageData::isBossStage(stage) ? BossForegroundDrop : ForegroundDrop;
        add(fileSprite(barrel::foregroundPicture(stage)), ForegroundTag, {0, foot.y - drop}, Anchor::BottomLeft);
        break;
    }
    }
    add(emptyView(size()), BonusBacksTag);
    add(emptyView(size()), BonusMarksTag);
}

ZRMBattleHoleData* ZRMBattleTaruLayer::holeAt(int local) const {
    return battle().getHole(holeIndexOf(local));
}

TVLButtonView* ZRMBattleTaruLayer::buttonOfHole(int holeIndex) const {
    // Hole 23 in slice 2 is 23 - 20 = 3; in slice 1 it would be 13 and is refused.
    const int local = holeIndex - holeIndexOf(0);
    return m_partType == PartType::Body && local >= 0 && local < HoleCount ? buttonAt(local) : nullptr;
}

void ZRMBattleTaruLayer::onTap(int tag) {
    // Draws nothing itself: the sword appears when the stab comes back through `stab`.
    if (ZRMBattlePlayer_Self* self = battle().getPlayerSelf()) self->stab(holeIndexOf(tag - FirstHoleTag));
}

void ZRMBattleTaruLayer::updateHole() {
    if (m_partType != PartType::Body) return;
    for (int local = 0; local < HoleCount; ++local) {
        // The icon of the hole shown before goes first, or a recycled slice would keep it. In the
        // last slice a place may have no hole, and it is drawn as a bare one.
        removeChildByTag(FirstToolIconTag + local);
        if (const ZRMBattleHoleData* hole = holeAt(local); hole && hole->stabbed) {
            putSword(buttonAt(local), *hole);
            addToolIcon(buttonAt(local), *hole);
        } else {
            removeSword(buttonAt(local));
        }
    }
    clearBonusMarks();
}

void ZRMBattleTaruLayer::updateKnifeTakeOut() {
    if (m_partType != PartType::Body) return;
    for (int local = 0; local < HoleCount; ++local) {
        const ZRMBattleHoleData* hole = holeAt(local);
        // The data already says that the sword is out, while the button may still show it. That
        // difference marks the swords to fade.
        if (!hole || hole->stabbed) continue;

        TVLButtonView* button = buttonAt(local);
        if (const auto* sword = dynamic_cast<Sprite*>(button->getSprite())) {
            // A copy fades in its place, since the button loses its own sword at once.
            fadeAway(
                add(Sprite::createWithTexture(sword->texture()), FirstPulledSwordZ + local, button->frame().centre()));
        }
        removeSword(button);
        if (Node* icon = childByTag(FirstToolIconTag + local)) fadeAway(icon);
    }
    clearBonusMarks();
}

void ZRMBattleTaruLayer::stab(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus) {
    TVLButtonView* button = buttonOfHole(hole->holeIndex);
    if (!button) return;

    putSword(button, *hole);
    if (Node* sword = button->getSprite()) scaled(sword, 1.5f)->run(act::easeIn(act::scaleTo(ThrustSeconds, 1)));

    if (Sprite* icon = hole->holeType == ZRMHoleType::Tool ? addToolIcon(button, *hole) : nullptr) {
        icon->setOpacity(0);
        // A fade of no length: the icon appears all at once when the delay is over.
        icon->run(act::sequence({act::delay(ToolIconDelay), act::fadeIn(0)}));
    }
    showFind(button, hole);
    showSkill(button, *hole);
    // Local holes 0 to 4 give row 0, the upper one, and 5 to 9 give row 1.
    if (bonus == ZRMSTABBOUNS::Row) showRowBonus(localHole(button) / rules::HolesPerRow);
}

Sprite* ZRMBattleTaruLayer::addToolIcon(const TVLButtonView* button, const ZRMBattleHoleData& hole) {
    const std::string icon = barrel::toolIconPicture(hole.holeToolId);
    if (icon.empty()) return nullptr;
    return add(fileSprite(icon), FirstToolIconTag + localHole(button), button->frame().centre() + Vec2{0, 15});
}

void ZRMBattleTaruLayer::clearBonusMarks() {
    // Needs the two containers made by `rebuild`, so it is called for body slices only.
    for (const int tag : {BonusBacksTag, BonusMarksTag}) childByTag(tag)->removeAllChildren();
}
