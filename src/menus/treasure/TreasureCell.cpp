/*
 * Builds a treasure's cell in one go from the treasure manager's data, in the look the subclass
 * hands in. The cell is as large as the back picture even if that is not shown, and a subclass can
 * replace the button of an owned treasure.
 */
#include "menus/treasure/TreasureCell.h"

#include "data/ZRMTreasureManager.h"

#include <fmt/format.h>

namespace {

constexpr Color CountColor{128, 48, 0};

} // namespace

bool TreasureCell::initWithTreasure(int treasureId, const Look& look) {
    m_treasureId = treasureId;
    setSize(pictureSize(look.backFile));
    const auto* collection = ZRMTreasureManager::sharedManager();
    const ZRMTreasureData* treasure = collection->getTreasureData(treasureId);
    // Still a success, so the cell exists and keeps its size.
    if (!treasure) return true;

    TVLButtonView* button =
        treasure->isOwned() ? createOwnedButton(treasure) : fileButton("zrm_r_treasure/zrm_r_treasure_00.png");
    add(scaled(button, look.pictureScale), ButtonTag, centre(), Anchor::Centre);
    if (treasure->isOwned()) {
        Label* count = boldLabel(fmt::format("×{}", treasure->count), look.countFontSize, {.color = CountColor});
        // The button's frame is read only after it has been scaled and placed.
        add(count, CountTag, {centre().x, button->frame().y + 3}, Anchor::Top);
    } else {
        add(fileSprite(look.backFile), BackTag, centre());
    }
    if (collection->isNewTreasure(treasureId))
        add(fileSprite("zrm_r_treasure_list_new.png"), NewBadgeTag, {centre().x, height() - 10});
    return true;
}

TVLButtonView* TreasureCell::createOwnedButton(const ZRMTreasureData* treasure) {
    // The id is padded to five digits: 42 gives zrm_r_treasure_00042.png.
    return fileButton(fmt::format("zrm_r_treasure/zrm_r_treasure_{:05}.png", treasure->id));
}
