/*
 * Fills the large cell with an animation where the treasure has one, and otherwise leaves the
 * still picture to TreasureCell. The animation plays its opening once and is then handed to
 * loopAfterOpening at each section's end.
 */
#include "menus/treasure/ZRMTreasureRareCellLayer.h"

#include "app/ui/Animations.h"
#include "menus/treasure/TreasureLayout.h"

#include <fmt/format.h>

bool ZRMTreasureRareCellLayer::init(int treasureId) {
    return initWithTreasure(treasureId,
                            {.backFile = "zrm_r_treasure_rare_back.png", .pictureScale = 1, .countFontSize = 15});
}

TVLButtonView* ZRMTreasureRareCellLayer::createOwnedButton(const ZRMTreasureData* data) {
    AnimationNode* icon = nullptr;
    if (data->flash) icon = loadAnimation(fmt::format("flash/zrm_f_treasure_icon_{:05}.sam", data->id), IconId, this);
    // Reached both without an animation and when loading one gave nothing.
    if (!icon) return TreasureCell::createOwnedButton(data);
    centreOn(icon, centre());
    add(icon, AnimationTag)->play(treasure::OpeningSection);
    // The animation is no button itself, so a touch area of its shown size takes the taps.
    return touchArea(shownSize(icon));
}

void ZRMTreasureRareCellLayer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == IconId) treasure::loopAfterOpening(child<AnimationNode>(AnimationTag), section);
}

void ZRMTreasureRareCellLayer::onTap(int /*tag*/) {
    if (m_delegate) m_delegate->didSelectRareCell(m_treasureId);
}
