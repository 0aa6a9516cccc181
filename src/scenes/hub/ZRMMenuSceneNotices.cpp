// The notices that the hub shows once after each start: the events' posters and then the notice board, side by side.

#include "scenes/ZRMMenuScene.h"

#include "app/ui/ListView.h"
#include "data/ZRMEventNoticeManager.h"
#include "data/ZRMNoticeManager.h"
#include "engine/core/NotificationCentre.h"

namespace {

// Lays the posters and the notice board out as pages of one sideways pager and takes them down
// together. Closing any page posts this name, and the observer set in showNotices then removes the
// pager and its arrows. The login bonus, which greet passes over when there are notices, is
// checked after that.
constexpr const char* CloseNotices = "CloseNoticesView";

} // namespace

bool ZRMMenuScene::isNoticeShouldShow() {
    // Asking spends the answer, so both must be asked.
    const bool hasNotices = ZRMNoticeManager::sharedManager()->isShowNotice();
    const bool hasEvents = ZRMEventNoticeManager::sharedManager()->isShowNotice();
    return hasNotices || hasEvents;
}

void ZRMMenuScene::showNotices() {
    ListView* pager = addTo(this, ListView::create(size(), ListView::Direction::Sideways), NoticePagerTag);
    pager->m_bBounceHorizontal = false;
    // Serves as the index of the next poster, the place of the next page and the total. The board
    // must therefore come after the posters, or one of them would be skipped.
    int pageCount = 0;
    const auto addPage = [&](auto* page) {
        page->setDelegate(this);
        // On a screen 640 wide, the pages stand at 0, 640 and 1280, and the content length becomes
        // 1920.
        page->setPosition({width() * pageCount++, 0});
        page->showWithAnim();
        pager->addView(page);
    };

    const ZRMEventNoticeManager* events = ZRMEventNoticeManager::sharedManager();
    while (ZRMEventNoticeData* event = events->getNoticeData(pageCount)) addPage(ZRMEventNoticeLayer::create(event));
    if (ZRMNoticeManager::sharedManager()->getNoticeCount() > 0) addPage(ZRMNoticeLayer::create());
    pager->setContentLength(width() * pageCount);

    if (pageCount > 1) {
        // The sign of inwards moves the arrow in from its edge by half its width: an arrow 40 wide
        // on a screen of 640 stands at 20 or 620.
        const auto addArrow = [this](const char* file, Tag tag, float edge, float inwards) {
            Sprite* arrow = fileSprite(file);
            arrow->setRotation(90);
            return addTo(this, arrow, tag, {edge + inwards * arrow->width() / 2, height() / 2});
        };
        pager->setArrows(addArrow("zrm_r_common_scrolling_down.png", NoticeBackArrowTag, 0, 1),
                         addArrow("zrm_r_common_scrolling_up.png", NoticeNextArrowTag, width(), -1));
    }
    NotificationCentre::addObserver(this, CloseNotices, [this](Object*) { removeNotices(); });
}

void ZRMMenuScene::removeNotices() {
    if (auto* pager = child<ListView>(NoticePagerTag)) {
        // The pager outlives the call so that the closed page can fade out in it, but takes no
        // touches meanwhile.
        pager->m_bTouchEnabled = false;
        pager->run(act::sequence({act::delay(PopupFrame::FadeSeconds), act::removeSelf()}));
    }
    removeChildByTag(NoticeNextArrowTag);
    removeChildByTag(NoticeBackArrowTag);
}

void ZRMMenuScene::closeNoticePage(PopupFrame* page) {
    page->hideWithAnim();
    NotificationCentre::post(CloseNotices);
    if (checkLoginBonus()) showAlertLoginBonus();
}

void ZRMMenuScene::onEventNotice(ZRMNoticeLayer* page, ZRMNoticeEventType /*event*/) {
    closeNoticePage(page);
}

void ZRMMenuScene::onEventEventNotice(ZRMEventNoticeLayer* page, ZRMEventNoticeEventType /*event*/) {
    // An event without an icon on the map, or a hub showing another screen, leaves the view as it
    // is.
    focusMapArea(page->getEventNoticeData()->focusArea);
    closeNoticePage(page);
}
