/*
 * Lays out one recycled page per category in a sideways list under a headline, and keeps the two
 * in step. They share m_currentIndex: init sets it, the scroll callback moves it, and refreshInfo
 * reads it for the name and the arrows. A tap on an arrow only starts a scroll, so the headline
 * changes by the same path as after a swipe. Taps on treasures pass through to the delegate.
 */
#include "menus/treasure/ZRMTreasureCategoryListLayer.h"

#include "data/ZRMTreasureManager.h"
#include "menus/treasure/TreasureLayout.h"

namespace {

constexpr float PageScale = 0.8f;
/// Between either end of the headline and the room for the name.
constexpr float NameMargin = 20;

} // namespace

bool ZRMTreasureCategoryListLayer::init(int position) {
    m_currentIndex = position;
    setSize(treasure::browserSize());
    addPages();

    const Rect headline =
        add(fileSprite("zrm_r_treasure_category_headline.png"), Headline, {centre().x, height() - 4}, Anchor::Top)
            ->frame();
    add(emptyView({headline.width - 2 * NameMargin, headline.height}), Name, {headline.x + NameMargin, headline.y});
    add(fileButton("zrm_r_treasure_category_prev.png"), PreviousButton, {headline.x, headline.y});
    add(fileButton("zrm_r_treasure_category_next.png"), NextButton, {headline.right(), headline.y},
        Anchor::BottomRight);
    // Comes last because it reads the page count from m_pages and finds both arrows and the name's
    // room by their tags.
    refreshInfo();
    return true;
}

void ZRMTreasureCategoryListLayer::addPages() {
    const Size page = Page::create(nullptr)->size() * PageScale;
    // Page and gap together are exactly one pager width, so each page rests in the middle: a page
    // of 240 in a width of 320 gives a gap of 80 and margins of 40.
    const float gap = width() - page.width;
    const ListLayout slots{.window = size(),
                           .cell = page,
                           .gap = gap,
                           .startMargin = gap / 2,
                           .endMargin = gap / 2,
                           .direction = ListView::Direction::Sideways};
    const auto makePage = [this] {
        Page* empty = scaled(Page::create(nullptr), PageScale);
        empty->setDelegate(this);
        return empty;
    };
    // The page carries its index along because setSideCellsVisible tells the current page from its
    // neighbours by it.
    const auto fillPage = [](Page* recycled, int index) {
        recycled->setIndex(index);
        recycled->reload(ZRMTreasureManager::sharedManager()->getCategoryDataWithIndex(index));
    };
    const int count = ZRMTreasureManager::sharedManager()->getCategoryCount();
    m_pages = add(RecyclingList<Page>::create(slots, count, makePage, fillPage), Pages);
    m_pages->m_bClip = false;
    m_pages->m_pDelegate = this;
    m_pages->setViewOffset(m_pages->offsetOfPage(m_currentIndex));
}

void ZRMTreasureCategoryListLayer::refreshInfo() {
    Node* previous = childByTag(PreviousButton);
    Node* next = childByTag(NextButton);
    // Of five categories, index 0 hides the left arrow and index 4 the right one; with one
    // category or none, both are hidden.
    previous->setVisible(m_currentIndex > 0);
    next->setVisible(m_currentIndex < m_pages->count() - 1);

    auto* name = child<TVLView>(Name);
    if (!name) return;
    name->removeAllChildren();
    const auto* category = ZRMTreasureManager::sharedManager()->getCategoryDataWithIndex(m_currentIndex);
    // The arrows lie over the ends of the room, and the name keeps clear of them.
    const float room = next->frame().x - previous->frame().right();
    addTo(name, squeezed(boldLabel(treasure::shownName(category), 20), room), 1, name->size().centre());
}

void ZRMTreasureCategoryListLayer::setSideCellsVisible(bool visible) {
    for (Page* page : m_pages->cells()) page->setVisible(visible || page->getIndex() == m_currentIndex);
}

void ZRMTreasureCategoryListLayer::onTap(int tag) {
    // Any tag but NextButton counts as a step back. The index itself stays as it is until the
    // scroll reaches the other page, so a second tap before that aims at the same page again.
    const int wanted = m_currentIndex + (tag == NextButton ? 1 : -1);
    if (wanted >= 0 && wanted < m_pages->count()) m_pages->scrollTo(m_pages->offsetOfPage(wanted));
}

void ZRMTreasureCategoryListLayer::didSelectTreasure(int treasureId) {
    if (m_delegate) m_delegate->didSelectTreasure(treasureId);
}

void ZRMTreasureCategoryListLayer::tvlScrollViewDidScroll(TVLScrollView* /*view*/) {
    // Scrolling reports far more often than the page changes, and the name's label is built anew
    // on each refresh.
    if (m_currentIndex == m_pages->currentPage()) return;
    m_currentIndex = m_pages->currentPage();
    refreshInfo();
}
