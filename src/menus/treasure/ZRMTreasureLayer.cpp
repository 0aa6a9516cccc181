/*
 * Runs the collection's home screen by swapping two views, the list and the pager, inside one
 * container. What the container holds is the state: while a child with ListTag is there, the list
 * is shown or still sliding. A chosen category brings the pager through showCategory, and the
 * return button brings a new list. Taps on treasures arrive from the pager and open a popup in a
 * host of its own.
 */
#include "menus/treasure/ZRMTreasureLayer.h"

#include "app/ZRMAnimUtils.h"
#include "data/ZRMTreasureManager.h"
#include "menus/treasure/ZRMTreasureDetailLayer.h"

namespace {

constexpr float TitleStrip = 46;
constexpr float Margin = 4;
constexpr float FadeSeconds = 0.2f;

} // namespace

bool ZRMTreasureLayer::init() {
    setSize(windowSize());
    add(fileSprite("zrm_r_treasure_back.png"), Background, {centre().x, height()}, Anchor::Top);
    const Node* counter = addCounter();
    m_container = add(emptyView(size()), Container);
    addList(ZRMTreasureListLayer::createWithRefresh());
    add(localizedButton("zrm_r_common_btn_return"), ReturnButton, {Margin, counter->frame().y});
    // The screen opens on the list, from which there is nothing to return to.
    showReturnButton(false, false);
    add(localizedSprite("zrm_r_treasure_title"), Title, {centre().x, height() - layout::TopBar.height - 10},
        Anchor::Top);
    add(emptyView(), DetailHost);
    return true;
}

const Node* ZRMTreasureLayer::addCounter() {
    enum BoxTag { Plate = 1, Number };

    const auto* collection = ZRMTreasureManager::sharedManager();
    TVLView* box = pictureView("zrm_r_treasure_collection_back.png", Plate);
    const std::string kinds = outOf(collection->getHaveTreasureCount(), collection->getTreasureCount());
    addTo(box, digitLabel(Digits::White, kinds), Number, {box->width() / 2, 12}, Anchor::Bottom);
    // With a strip of 46 and a margin of 4, the box hangs 50 below the top bar and 4 from the
    // right edge.
    const Vec2 corner{width() - Margin, height() - layout::TopBar.height - TitleStrip - Margin};
    return add(box, Counter, corner, Anchor::TopRight);
}

ZRMTreasureListLayer* ZRMTreasureLayer::addList(ZRMTreasureListLayer* list) {
    list->setDelegate(this);
    return addTo(m_container, list, ListTag, {0, layout::BottomBar.height + Margin});
}

void ZRMTreasureLayer::showReturnButton(bool shown, bool animated) {
    auto* button = child<TVLButtonView>(ReturnButton);
    // Touch is switched apart from the opacity and at once, so a button that is fading out no
    // longer takes taps.
    button->setTouchEnable(shown);
    if (animated) {
        ZRMAnimUtils::fadeChildren(button->getSprite(), FadeSeconds, shown);
    } else {
        button->setOpacity(shown ? 255 : 0);
    }
}

void ZRMTreasureLayer::showCategory(const ZRMTreasureCategoryData* category, bool animated) {
    if (!category) return;
    // The animated way keeps the list, because the slide below needs it as the view that moves
    // out.
    if (!animated) m_container->removeAllChildren();

    Pager* pager = addTo(m_container, Pager::create(category->position), PagerTag);
    pager->setDelegate(this);
    if (animated) {
        // The neighbouring pages stay hidden until the slide's end calls didEndShowListAnim.
        pager->hideSideCells();
        ZRMAnimUtils::viewSlideChangeNext(m_container->child<TVLView>(ListTag), pager, true,
                                          act::call([pager] { didEndShowListAnim(pager); }));
    }
    showReturnButton(true, animated);
}

void ZRMTreasureLayer::onTap(int /*tag*/) {
    // The return button is live while the pager is still sliding in, and two slides at once would strand a view.
    if (m_container->childByTag(ListTag)) return;

    // The button takes touches only after showCategory has added a pager, so there is one to find
    // here.
    auto* pager = m_container->child<Pager>(PagerTag);
    pager->hideSideCells();
    // Uses create rather than createWithRefresh, so the new list opens at the remembered place.
    // The neighbouring pages stay hidden, since this pager is leaving.
    ZRMAnimUtils::viewSlideChangeReturn(addList(ZRMTreasureListLayer::create()), pager, true);
    showReturnButton(false, true);
}

void ZRMTreasureLayer::didSelectTreasure(int treasureId) {
    auto* collection = ZRMTreasureManager::sharedManager();
    const ZRMTreasureData* data = collection->getTreasureData(treasureId);
    // Cells report taps on treasures that are not owned as well; those are dropped here.
    if (!data || !data->isOwned()) return;

    auto* detail = ZRMTreasureDetailLayer::create(treasureId);
    childByTag(DetailHost)->addChild(detail);
    detail->show();
    collection->showNewTreasure(treasureId);
}
