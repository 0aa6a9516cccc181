/*
 * Lays out a category's page, with the normal treasures in a ring around the rare one, and passes
 * the choice of a normal cell on to the delegate. Each refresh discards all cells and builds them
 * again, so a cell obtained earlier must not be kept across it.
 */
#include "menus/treasure/ZRMTreasureCategoryLayer.h"

namespace {

/// From the middle of the page to the inner lower corner of each normal cell, clockwise from the upper right.
constexpr Vec2 Ring[ZRMTreasureCategoryData::NormalSlotCount] = {{6, 31},    {47, -57},  {6, -145},
                                                                 {-6, -145}, {-47, -57}, {-6, 31}};

} // namespace

bool ZRMTreasureCategoryLayer::init(ZRMTreasureCategoryData* category) {
    setSize({windowSize().width, windowSize().height - 125});
    reload(category);
    return true;
}

void ZRMTreasureCategoryLayer::reload(ZRMTreasureCategoryData* category) {
    m_category = category;
    refresh();
}

void ZRMTreasureCategoryLayer::refresh() {
    removeAllChildren();
    if (!m_category) return;

    Sprite* back = fileSprite("zrm_r_treasure_category_back.png");
    // The back picture hangs 35 below the top edge: 300 high on a page of 400, its middle is at
    // 215.
    const Vec2 middle = addTo(this, back, Back, {width() / 2, height() - back->height() / 2 - 35})->position();
    for (int slot = 0; slot < std::ssize(Ring); ++slot) {
        auto* cell = ZRMTreasureNormalCellLayer::create(m_category->normalTreasureIds[slot]);
        // Cells grow outwards from the middle: slot 1, at x 47, is held by its left corner, and
        // slot 4, at -47, by its right.
        const Vec2 corner = Ring[slot].x > 0 ? Anchor::BottomLeft : Anchor::BottomRight;
        // The slot gives position, treasure and tag alike, and getIcon relies on the same
        // numbering.
        addTo(this, cell, FirstNormalCell + slot, middle + Ring[slot], corner)->setDelegate(this);
    }
    auto* rare = ZRMTreasureRareCellLayer::create(m_category->rareTreasureId);
    addTo(this, rare, RareCell, middle, Anchor::Centre)->setDelegate(this);
}

TVLView* ZRMTreasureCategoryLayer::getIcon(int treasureId) const {
    if (!m_category) return nullptr;
    if (treasureId == m_category->rareTreasureId) return child<TVLView>(RareCell);
    for (int slot = 0; slot < std::ssize(Ring); ++slot) {
        if (treasureId == m_category->normalTreasureIds[slot]) return child<TVLView>(FirstNormalCell + slot);
    }
    // The treasure is not on this page.
    return nullptr;
}

void ZRMTreasureCategoryLayer::didSelectNormalCell(int treasureId) {
    if (m_delegate) m_delegate->didSelectTreasure(treasureId);
}
