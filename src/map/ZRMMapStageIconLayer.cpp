/*
 * Builds a stage's icon from a marker and a name plate, then lays the treasure signs out along the
 * plate. The plate's frame sets both the spacing of the signs and the touch area, so the plate has
 * to be added before either. A tap goes to the delegate with the icon itself, from which the
 * listener reads the stage.
 */
#include "map/ZRMMapStageIconLayer.h"

#include "data/ZRMTreasureManager.h"
#include "map/StagePlates.h"

namespace {

/// From the plate's edges to the row of signs.
constexpr float SignMargin = 15;
constexpr float SignRise = 16;

// A treasure that the manager does not know gets the same "_off.png" picture as one not yet owned.
Sprite* treasureSign(const std::string& kind, int treasureId) {
    const ZRMTreasureData* treasure = ZRMTreasureManager::sharedManager()->getTreasureData(treasureId);
    return fileSprite(kind + (treasure && treasure->isOwned() ? "_on.png" : "_off.png"));
}

} // namespace

bool ZRMMapStageIconLayer::init(ZRMStageData* stage, ZRMMapStageIconLayerDelegate* delegate) {
    if (!stage) return false;
    m_stage = stage;
    m_delegate = delegate;

    Sprite* marker = add(fileSprite("zrm_r_map_stage_icon.png"), Marker, {0, 0}, Anchor::BottomLeft);
    Sprite* plate = add(localizedSprite(iconPlateKey(stage)), NamePlate, {10, 0}, Anchor::BottomLeft);
    if (hasTreasures(stage)) addTreasureSigns(plate->frame());
    // The marker counts too, so that a stage whose plate is missing can still be played.
    makeTouchable({std::max(plate->frame().right(), marker->width()), marker->height()}, Button, {marker, plate});
    return true;
}

void ZRMMapStageIconLayer::addTreasureSigns(const Rect& plate) {
    const ZRMTreasureCategoryData* category = ZRMTreasureManager::sharedManager()->getCategoryData(m_stage->category);
    if (!category || plate.empty()) return;

    const int normalCount = category->getNormalTreasureCount();
    // One rare and n normal signs make n + 1 signs with n + 2 gaps. A plate 210 wide with 4 normal
    // treasures gives (210 - 30) / 6 = 30, so the rare sign stands 45 from the plate's left edge
    // and the normal ones at 76, 106, 136 and 166.
    const float slot = (plate.width - 2 * SignMargin) / (normalCount + 2);
    const Vec2 first{plate.x + SignMargin + slot, plate.y + SignRise};
    add(treasureSign("zrm_r_map_sign_treasure_l", category->rareTreasureId), RareSign, first, Anchor::Bottom);
    for (int index = 0; index < normalCount; ++index) {
        add(treasureSign("zrm_r_map_sign_treasure", category->normalTreasureIds[index]), FirstNormalSign + index,
            first + Vec2{slot * (index + 1) + 1, 0}, Anchor::Bottom);
    }
}

void ZRMMapStageIconLayer::onTap(int /*tag*/) {
    if (m_delegate) m_delegate->onStage(this);
}
