/*
 * Draws one category as a row that can be used again for another. Each reload throws the old
 * content away and builds the name, the marks and the badges from the manager's data, so a row
 * shows what was owned at its last reload. An empty row still has its full size.
 */
#include "menus/treasure/ZRMTreasureListCellLayer.h"

#include "app/ZRMAnimUtils.h"
#include "data/ZRMTreasureManager.h"
#include "menus/treasure/TreasureLayout.h"

namespace {

constexpr const char* BackFile = "zrm_r_treasure_list_back.png";
constexpr const char* OwnedMarkFile = "zrm_r_treasure_list_ic_on.png";
constexpr const char* MissingMarkFile = "zrm_r_treasure_list_ic_off.png";
// One mark for the rare treasure and one for each normal slot.
constexpr int MarkCount = 1 + ZRMTreasureCategoryData::NormalSlotCount;
constexpr float NameWidth = 144;

} // namespace

ZRMTreasureListCellLayer* ZRMTreasureListCellLayer::create(ZRMTreasureCategoryData* category,
                                                           TVLButtonViewDelegate* listener) {
    auto* row = make<ZRMTreasureListCellLayer>(category);
    row->setDelegate(listener);
    return row;
}

bool ZRMTreasureListCellLayer::init(ZRMTreasureCategoryData* category) {
    reload(category);
    return true;
}

void ZRMTreasureListCellLayer::reload(ZRMTreasureCategoryData* category) {
    removeAllChildren();
    m_category = category;
    // An empty node gives the row the size of its back picture even without a category; the list
    // measures such a row to lay out its cells.
    setBackgroundWithNode(Node::create(), pictureSize(BackFile));
    // Set on every reload, as a recycled row may change between empty and filled.
    m_bTouchEnabled = category != nullptr;
    if (!category) return;

    addTo(this, fileSprite(BackFile), Back, size().centre());
    Label* name = squeezed(messageLabel(treasure::shownName(category), 20), NameWidth);
    addTo(this, name, Name, {30, height() / 2}, Anchor::Left);
    addMarks();
    if (ZRMTreasureManager::sharedManager()->isNewCategory(category->id))
        addTo(this, fileSprite("zrm_r_treasure_list_new.png"), NewBadge, {15, 38});
}

void ZRMTreasureListCellLayer::addMarks() {
    // They run from right to left, the rare treasure's first.
    const float markWidth = pictureSize(OwnedMarkFile).width;
    // Mark 0 is centred 5 plus half a mark from the right edge, and each further one lies a mark's
    // width plus 2 to the left: in a row of 300 with marks of 20 they stand at 285, 263, 241.
    const auto xOf = [&](int mark) { return width() - markWidth / 2 - 5 - (markWidth + 2) * mark; };

    bool complete = true;
    for (int mark = 0; mark < MarkCount; ++mark) {
        const int id = mark == 0 ? m_category->rareTreasureId : m_category->normalTreasureIds[mark - 1];
        const ZRMTreasureData* data = ZRMTreasureManager::sharedManager()->getTreasureData(id);
        // A slot without a known treasure leaves a gap, since places go by slot number, and it
        // does not count against completeness.
        if (!data) continue;
        addTo(this, fileSprite(data->isOwned() ? OwnedMarkFile : MissingMarkFile), Mark, {xOf(mark), height() / 2 - 5});
        complete = complete && data->isOwned();
    }
    // The badge is centred on the middle mark, number 3 of 0 to 6 if there are seven, and 15 above
    // the line of marks.
    if (complete)
        addTo(this, fileSprite("zrm_r_treasure_list_complete.png"), CompleteBadge,
              {xOf(MarkCount / 2), height() / 2 + 10});
}

void ZRMTreasureListCellLayer::changeColor(Node* node, Color color) {
    ZRMAnimUtils::changeColorWithChildren(node, color);
}
