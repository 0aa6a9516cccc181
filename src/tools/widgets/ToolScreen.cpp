/*
 * Sets up the parts that tool screens share and keeps the grid, the sort button and the count in
 * step with the tool manager. initWithBackground must come first, because the other parts are
 * added to the content and header views it makes. addSortButtonAndCount must run before updateSort
 * or updateNum, which use the button and the label without a check.
 */
#include "tools/widgets/ToolScreen.h"

#include "app/Layout.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"

namespace {

enum CountTag { CountBack = 201, CountDigits };

} // namespace

void ToolScreen::initWithBackground(const std::string& file) {
    setSize({windowSize().width, windowSize().height - layout::HomeScreenMargin});
    ZRMToolManager::sharedManager()->setAllSelectOFF();
    add(fileSprite(file), Background, {centre().x, height() + 60}, Anchor::Top);
    add(emptyView(size()), Content);
    add(emptyView(size()), Header);
}

void ToolScreen::setTitle(const std::string& key) {
    Sprite* title = localizedSprite(key);
    // A new title takes the place of the old one, so that the return button below it stays where it is.
    const Node* old = childByTag(Title);
    // The old place is read before the removal, which may free the old title. A first title 60
    // high on a screen of 700 is centred at 675.
    const Vec2 place = old ? old->position() : Vec2{centre().x, height() - title->height() / 2 + 5};
    removeChildByTag(Title);
    add(title, Title, place);
}

void ToolScreen::addSortButtonAndCount(int sortButtonTag, int countTag) {
    m_sortButton = addTo(header(), fileButton(ZRMToolsSortLayer::openingButtonFile()), sortButtonTag,
                         {width() - 10, headerLine()}, Anchor::BottomRight);

    TVLView* count = pictureView(localized("zrm_r_common_num_back"), CountBack);
    addTo(header(), count, countTag, {centre().x, headerLine()}, Anchor::Bottom);
    m_count = addTo(count, digitLabel(Digits::White, ""), CountDigits, count->size().centre() + Vec2{12, 0});
    updateNum();
}

ZRMToolsListLayer* ToolScreen::addGrid(int tag) {
    m_grid = addTo(content(), ZRMToolsListLayer::create(), tag, {0, 40});
    m_grid->setDelegate(this);
    return m_grid;
}

void ToolScreen::onEventToolsSort(ZRMToolsSortLayer* popup, ZRMToolsSortType choice) {
    popup->hideWithAnim();
    updateSort(choice);
}

void ToolScreen::updateSort(ZRMToolsSortType type) {
    // The manager is asked first, so the new order is set even while no grid is shown. The grid is
    // reloaded only if the manager returns true.
    if (ZRMToolManager::sharedManager()->setSortType(type) && m_grid) {
        m_grid->setVisible(true);
        m_grid->reloadList(gridLayout());
    }
    // Done in either case, so the button shows the order that the manager really has.
    m_sortButton->setBackgroundWithFile(ZRMToolsSortLayer::openingButtonFile());
}

void ToolScreen::updateNum() {
    const int owned = ZRMToolManager::sharedManager()->getToolSelfCount();
    m_count->setText(outOf(owned, ZRMStatusManager::sharedManager()->gettoolmax()));
}
