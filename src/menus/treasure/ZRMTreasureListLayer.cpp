/*
 * Shows the categories as recycled rows between two arrows and reports a tapped row's category to
 * the delegate. The scroll callback stores the place in a variable that outlives the list, and
 * init of the next list reads it.
 */
#include "menus/treasure/ZRMTreasureListLayer.h"

#include "data/ZRMTreasureManager.h"
#include "menus/treasure/TreasureLayout.h"

namespace {

constexpr float RowGap = 12;

/// How far from its top the last list was left.
float rememberedScroll = 0;

} // namespace

ZRMTreasureListLayer* ZRMTreasureListLayer::createWithRefresh() {
    // Must be cleared before create, because init already scrolls to it.
    rememberedScroll = 0;
    return create();
}

bool ZRMTreasureListLayer::init() {
    setSize(treasure::browserSize());
    // The arrow is made first, as its height sets the rows' window, but added later, as its place
    // depends on the rows' frame.
    Sprite* up = fileSprite("zrm_r_common_scrolling_up.png");
    m_rows = add(createRows({width(), height() - 2 * up->height() - 24}), Rows, {0, up->height()});
    m_rows->m_pDelegate = this;
    // With a top offset of -500 and a remembered 120, the list opens at -380.
    m_rows->setViewOffset(m_rows->topOffset() + Vec2{0, rememberedScroll});

    const Rect rows = m_rows->frame();
    add(up, UpArrow, {centre().x, rows.top() - 5}, Anchor::Bottom);
    add(fileSprite("zrm_r_common_scrolling_down.png"), DownArrow, {centre().x, rows.y}, Anchor::Top);
    return true;
}

RecyclingList<ZRMTreasureListCellLayer>* ZRMTreasureListLayer::createRows(Size window) {
    const auto* collection = ZRMTreasureManager::sharedManager();
    const int count = collection->getCategoryCount();
    const Size row = Row::create(nullptr, nullptr)->size();
    // However few the rows, there is a little to scroll.
    const float padding = std::max(0.f, height() - (count * (row.height + RowGap) - RowGap));
    return RecyclingList<Row>::create(
        {.window = window, .cell = row, .gap = RowGap, .endMargin = padding}, count,
        [this] { return Row::create(nullptr, this); },
        [collection](Row* recycled, int index) { recycled->reload(collection->getCategoryDataWithIndex(index)); });
}

void ZRMTreasureListLayer::onButtonTap(TVLButtonView* button) {
    if (m_delegate) m_delegate->didSelectCategory(static_cast<Row*>(button)->getCategory());
}

void ZRMTreasureListLayer::tvlScrollViewDidScroll(TVLScrollView* /*view*/) {
    // A pull beyond either end is cut off, so a new list never opens out of range.
    rememberedScroll = std::clamp(m_rows->scrolled(), 0.f, -m_rows->topOffset().y);
}
