/*
 * Shows the pages of a help chapter, or of the whole book, in a pager of full-screen pictures with
 * an arrow on either side. init loads the pictures into the texture cache and gives the pager a
 * callback that fills its recycled pages. After that, scrolling leads to refreshTouches and an
 * arrow leads to turnTo. The type decides the pages, so it is stored before anything else, and
 * hideWithAnim takes the same pictures out of the cache.
 */
#include "menus/help/ZRMHelpPlayLayer.h"

#include "engine/render/TextureCache.h"

namespace {

constexpr float CloseButtonY = 25;
constexpr int PictureTag = 1;

/// The pages that are preloaded in the player's language; the others are preloaded under their plain names.
constexpr std::string_view PreloadedByLanguage[] = {
    "zrm_r_tutorial_index",     "zrm_r_tutorial_battle_02", "zrm_r_tutorial_battle_03",
    "zrm_r_tutorial_battle_05", "zrm_r_tutorial_online_01", "zrm_r_tutorial_online_03",
};

std::string preloadedFile(const std::string& key) {
    // zrm_r_tutorial_battle_02 is in the list and goes through the language lookup;
    // zrm_r_tutorial_battle_01 isn't and simply becomes zrm_r_tutorial_battle_01.png.
    return std::ranges::count(PreloadedByLanguage, key) > 0 ? localized(key) : key + ".png";
}

} // namespace

bool ZRMHelpPlayLayer::init(ZRMHelpPlayType type) {
    m_type = type;
    preloadImages();
    initWithPanel(emptyView(windowSize()), {.closeButton = false});

    m_pager = RecyclingList<TVLView>::create(
        ListLayout::pager(size()), static_cast<int>(getArrImageList().size()), [this] { return emptyView(size()); },
        [this](TVLView* page, int index) { fillPage(page, index); });
    m_pager->m_bClip = m_pager->m_bBounceHorizontal = false;
    m_pager->m_pDelegate = this;
    addToPanel(m_pager.get(), PagerTag, {});
    m_pager->setArrows(addToPanel(fileButton("arrow_left.png"), LeftArrowTag, {0, centre().y}, Anchor::Left),
                       addToPanel(fileButton("arrow_right.png"), RightArrowTag, {width(), centre().y}, Anchor::Right));
    // No scroll has happened yet, so the first state is set by hand, and only now that both arrows
    // can be found in the panel.
    refreshTouches();

    if (isWholeBook()) addCloseButtonTo(this);
    return true;
}

void ZRMHelpPlayLayer::preloadImages() const {
    for (const std::string& key : helpPageKeys(m_type)) TextureCache::shared().load(preloadedFile(key));
}

void ZRMHelpPlayLayer::fillPage(TVLView* page, int index) {
    const std::vector<std::string> files = getArrImageList();
    // A recycled page may still carry another picture and even the close button, so it is emptied
    // first.
    page->removeAllChildren();
    // refreshTouches compares this tag with the current page.
    page->setTag(index);
    addTo(page, fileSprite(files[index]), PictureTag, centre());
    // In a chapter of 5 pages the button goes on index 4.
    if (!isWholeBook() && index + 1 == std::ssize(files)) addCloseButtonTo(page);
}

void ZRMHelpPlayLayer::addCloseButtonTo(TVLView* view) {
    addTo(view, fileButton("zrm_r_common_btn_close.png"), CloseTag, {centre().x, CloseButtonY}, Anchor::Bottom);
}

void ZRMHelpPlayLayer::tvlScrollViewDidScroll(TVLScrollView* /*view*/) {
    refreshTouches();
}

void ZRMHelpPlayLayer::refreshTouches() {
    // Only the current page takes touches, so a close button on a neighbouring page can't be hit
    // while that page is partly in view.
    for (TVLView* page : m_pager->cells()) page->m_bTouchEnabled = page->tag() == currentPage();
    for (const Tag tag : {LeftArrowTag, RightArrowTag}) {
        auto* arrow = panel()->child<TVLButtonView>(tag);
        // A hidden arrow must not take taps, so its touch flag follows its visibility.
        arrow->m_bTouchEnabled = arrow->isVisible();
    }
}

void ZRMHelpPlayLayer::turnTo(int page) {
    // A page outside the book is ignored: from page 0 the left arrow asks for -1, and nothing
    // moves.
    if (page >= 0 && page < m_pager->count()) m_pager->scrollTo(m_pager->offsetOfPage(page));
}

void ZRMHelpPlayLayer::onTap(int tag) {
    if (tag == LeftArrowTag) turnTo(currentPage() - 1);
    if (tag == RightArrowTag) turnTo(currentPage() + 1);
    if (tag == CloseTag && m_delegate) m_delegate->onEventHelpPlayEvent(this, ZRMHelpPlayEvent::Closed);
}

void ZRMHelpPlayLayer::hideWithAnim() {
    PopupFrame::hideWithAnim();
    // Each page fills the screen and is seldom seen twice. Those still on show live on until the book has gone.
    for (const std::string& key : helpPageKeys(m_type)) {
        // Preloading may have used the plain name while the pages were drawn from the localized
        // one, so both entries are removed.
        TextureCache::shared().remove(preloadedFile(key));
        TextureCache::shared().remove(localized(key));
    }
}
