/*
 * Runs the map screen, a scrolling sea chart that holds either the overview of areas or the stages
 * of one area. Choosing an area animates the overview away and builds the stages after a delay;
 * the return button goes the other way. The selected area is kept in ZRMStageManager, so init can
 * open the map where it was left. While the overview stands idle, a timer sweeps the chart from
 * side to side; a touch interrupts that, and entering an area ends it.
 */
#include "map/ZRMMapLayer.h"

#include "api/ResourceManifest.h"
#include "app/Layout.h"
#include "app/ui/Animations.h"
#include "data/ZRMEventAreaData.h"
#include "data/ZRMStageManager.h"
#include "data/ZRMStageUtils.h"
#include "engine/core/Files.h"
#include "tavlo/TVLPlatformUtil.h"

#include <fmt/format.h>

namespace {

constexpr float LeaveAreaSeconds = 0.2f;

constexpr float LargestBanner = 140;
constexpr int LinkDialog = 0;

constexpr int IdleSecondsBeforeSweep = 6;
constexpr float SweepSeconds = 15;

Sprite* seaChart() {
    Sprite* chart = fileSprite("zrm_r_map_back.png");
    playCentred(chart, {.file = "flash/zrm_f_map_sea.sam", .section = "loop", .loop = true}, chart->size().centre());
    return chart;
}

} // namespace

ZRMMapLayer::~ZRMMapLayer() {
    // The dialog is shared and can outlive this layer, so it must not keep a pointer to it.
    TVLDialog::removeDelegate(this);
}

bool ZRMMapLayer::init() {
    // Lets init run again on the same layer without stacking a second scroll view.
    removeChildByTag(ScrollViewTag);
    const Size window = windowSize();
    setSize({window.width, window.height - layout::HomeScreenMargin});

    m_scroll = add(TVLScrollView::create(), ScrollViewTag, {0, layout::BottomBar.height});
    m_scroll->setSize({width(), window.height - layout::TopBar.height - layout::BottomBar.height});
    m_scroll->m_bBounceHorizontal = m_scroll->m_bBounceVertical = false;
    m_scroll->m_pDelegate = this;
    // The chart picture gives the scrolled area its first size; makeArea may widen it later.
    m_scroll->setViewSize(addTo(m_scroll->m_pView, seaChart(), BackgroundView, {0, 0}, Anchor::BottomLeft)->size());

    if (ZRMAreaData* area = ZRMStageManager::sharedManager()->getSelectArea()) {
        makeStage(area);
    } else {
        makeArea();
        m_scroll->setViewOffset(m_scroll->topOffset());
    }
    return true;
}

void ZRMMapLayer::makeArea() {
    startDemonstration();
    auto* areas = addTo(m_scroll->m_pView, ZRMMapAreaLayer::create(), OverviewView);
    areas->setDelegate(this);
    areas->prepare(m_scroll->getViewSize());
    // Follows prepare(), which works out the width. The area is at least as wide as the window, so
    // the scroll limits reckoned from the difference do not turn positive.
    m_scroll->setViewSize({std::max(areas->getWidth(), m_scroll->width()), m_scroll->getViewSize().height});

    setTitle(ZRMMapLayerShowType::Overview, nullptr);
    removeEventLinkBanner();
    // Without this, the next init would open the area just left.
    ZRMStageManager::sharedManager()->setSelectArea(nullptr);
}

void ZRMMapLayer::makeStage(ZRMAreaData* area) {
    // The idle timer belongs to the overview and would otherwise drag the island out of view.
    stopDemonstration();
    // That also ends the glide to the island, which counts frames: on a slow device it has not arrived yet.
    m_scroll->setViewOffset(islandOffset());
    auto* stages = addTo(m_scroll->m_pView, ZRMMapStageLayer::create(area), StageView);
    stages->setDelegate(this);
    stages->prepare(m_scroll->getViewSize());

    setTitle(ZRMMapLayerShowType::Area, area);
    setEventLinkBanner(area);
    ZRMStageManager::sharedManager()->setSelectArea(area);
}

void ZRMMapLayer::selectArea(ZRMMapAreaIconLayer* icon) {
    switch (ZRMStageUtils::getAreaShowType(icon->getArea())) {
    case ZRMAreaShowType::Hidden:
    case ZRMAreaShowType::Silhouette: break;
    case ZRMAreaShowType::Shop:
        // The shop has no island: the delegate takes over and the overview stays as it is.
        if (m_delegate) m_delegate->onMKShop();
        break;
    default: enterArea(icon);
    }
}

void ZRMMapLayer::enterArea(ZRMMapAreaIconLayer* icon) {
    ZRMMapAreaLayer* areas = overview();
    if (!areas) return;

    const Size chart = m_scroll->getViewByTag(BackgroundView)->size();
    // Keeps a second area from being chosen during the animation.
    areas->m_bTouchEnabled = false;
    areas->hideAnim(icon);
    areas->selectAnim(icon, chart);
    // Takes back the extra width that makeArea may have added for the icons; the island stands on
    // the bare chart.
    m_scroll->setViewSize(chart);
    m_scroll->scrollTo(islandOffset(), ZRMMapAreaLayer::SelectSeconds);
    // The reference keeps the area alive through the wait. The overview goes when its icon has
    // finished shrinking, and the stages take its place.
    after(ZRMMapAreaLayer::SelectSeconds, [this, area = Ref(icon->getArea())] {
        m_scroll->m_pView->removeChildByTag(OverviewView);
        makeStage(area);
    });
}

void ZRMMapLayer::returnToOverview() {
    auto* stages = m_scroll->m_pView->child<ZRMMapStageLayer>(StageView);
    // Null while the overview is shown, when there is nothing to return from.
    if (!stages) return;

    // Both buttons stay visible during the wait, so they are blocked against a second return or a
    // dialog in between.
    for (const Tag tag : {ReturnButtonTag, BannerTag}) {
        if (auto* button = child<TVLButtonView>(tag)) button->setTouchEnable(false);
    }
    stages->m_bTouchEnabled = false;
    stages->hideAnim();
    m_scroll->scrollTo(m_scroll->topOffset());
    // Gives the stages time to vanish before they are removed and the overview is built afresh.
    after(LeaveAreaSeconds, [this] {
        m_scroll->m_pView->removeChildByTag(StageView);
        makeArea();
    });
}

void ZRMMapLayer::setTitle(ZRMMapLayerShowType type, const ZRMAreaData* area) {
    // Both go first, since the screen switches back and forth: the overview must lose the button,
    // and an area must not get a second one.
    removeChildByTag(TitleTag);
    removeChildByTag(ReturnButtonTag);

    const bool showsArea = type == ZRMMapLayerShowType::Area;
    // The area is read just for the area title, so the overview may pass null. Area 7 gives
    // "zrm_r_map_title_area_007".
    const std::string key = showsArea ? fmt::format("zrm_r_map_title_area_{:03}", area->id) : "zrm_r_map_title";
    add(localizedSprite(key), TitleTag, {width() / 2, height() + 5}, Anchor::Top);
    if (showsArea) add(localizedButton("zrm_r_common_btn_return_waku"), ReturnButtonTag, returnButtonPlace());
}

void ZRMMapLayer::onButtonTap(TVLButtonView* button) {
    if (button->tag() == ReturnButtonTag) returnToOverview();
    if (button->tag() == BannerTag) askToOpenLink(button);
}

// The event's banner

void ZRMMapLayer::setEventLinkBanner(ZRMAreaData* area) {
    removeChildByTag(BannerTag);
    const auto* event = dynamic_cast<ZRMEventAreaData*>(area);
    // Areas that are not events fail the cast and get no banner. The name is checked before the
    // files are asked for it.
    if (!event || !ResourceManifest::isSafeName(event->linkpicture) || !Files::exists(event->linkpicture)) return;

    TVLButtonView* banner = fileButton(event->linkpicture);
    // Shrinks the longer side to 140 and never enlarges: 280 by 100 gets the scale 0.5, while 100
    // by 80 keeps 1.
    banner->setScale(LargestBanner / std::max({LargestBanner, banner->width(), banner->height()}));
    // askToOpenLink takes the event from here. Its static cast holds because just event areas come
    // this far.
    banner->setUserObject(area);
    add(banner, BannerTag, returnButtonPlace() - Vec2{0, banner->frame().height + 8});
}

void ZRMMapLayer::removeEventLinkBanner() {
    auto* banner = child<TVLButtonView>(BannerTag);
    if (!banner) return;
    // The removal is left to an action, so the banner is made deaf to touches at once.
    banner->setTouchDownEffectEnable(false);
    banner->setTouchEnable(false);
    banner->run(act::removeSelf());
}

void ZRMMapLayer::askToOpenLink(const TVLButtonView* banner) {
    const auto* event = static_cast<const ZRMEventAreaData*>(banner->userObject());
    // Kept for the answer, which comes later through onDialogButton.
    m_linkUrl = event->linkpictureurl;
    TVLDialog* dialog = TVLDialog::sharedDialog();
    dialog->setDelegate(this);
    dialog->show2Button(LinkDialog, localized("message_dialog_title_confirm"), event->confirmmessage,
                        event->confirmbtncancel, event->confirmbtnok, false);
}

void ZRMMapLayer::onDialogButton(int tag, int /*buttonCount*/, int index) {
    if (tag == LinkDialog && index == TVLDialog::SecondButton && !m_linkUrl.empty()) {
        TVLPlatformUtil::openUrl(m_linkUrl);
    }
}

// Scrolling by itself

ZRMMapAreaIconLayer* ZRMMapLayer::getAreaIconByAreaID(int areaId) const {
    // Null as well while an island is shown, since there are no area icons then.
    return overview() ? overview()->getAreaIconByAreaID(areaId) : nullptr;
}

void ZRMMapLayer::scrollToEventArea(ZRMMapAreaIconLayer* icon) {
    if (!icon) return;
    // A sweep may have begun behind the notice that leads here, and would carry the area out of sight again.
    stopDemonstration();

    // The offset that puts the icon's middle in the middle of the window. In a window 640 wide, an
    // icon 100 wide at 1000 gives 320 - 1000 - 50 = -730.
    const Vec2 target = m_scroll->size().centre() - ZRMMapAreaLayer::placeOf(icon->getArea()) - icon->size().centre();
    const Vec2 farthest{m_scroll->width() - m_scroll->getViewSize().width, m_scroll->topOffset().y};
    // Offsets run from 0 down to the farthest one, so the chart's edge stays outside the window.
    // With a chart 1200 wide the limit is -560, and -730 becomes -560; a positive target becomes
    // 0.
    m_scroll->scrollTo({std::max(std::min(target.x, 0.f), farthest.x), std::max(std::min(target.y, 0.f), farthest.y)});
}

void ZRMMapLayer::startDemonstration() {
    // Removes an earlier timer and starts the idle count at 0.
    stopDemonstration();
    schedule(&ZRMMapLayer::_demoScroll, Timing::every(1));
}

void ZRMMapLayer::stopDemonstration() {
    unschedule(&ZRMMapLayer::_demoScroll);
    _stopDemoScroll();
}

void ZRMMapLayer::tvlScrollViewTouchBegan(TVLScrollView* /*view*/, Touch* /*touch*/) {
    // The timer itself runs on, so a new sweep can begin after another six idle seconds.
    _stopDemoScroll();
}

void ZRMMapLayer::_demoScroll() {
    // The count stops at its limit instead of growing on, so once a sweep is over the next tick
    // can start another without a new wait.
    m_idleSeconds = std::min(m_idleSeconds + 1, IdleSecondsBeforeSweep);
    if (m_idleSeconds == IdleSecondsBeforeSweep && !m_isSweeping) _scrollDemonstration();
}

// Glides to the side that lies farther away, at the present height. With a chart 2000 wide in a
// window of 640, offset 0 leads to -1360, and -1360 leads back to 0.
void ZRMMapLayer::_scrollDemonstration() {
    // Set before the scroll starts, so the ticks during the sweep do not begin another.
    m_isSweeping = true;
    const float chartWidth = m_scroll->getViewSize().width;
    const Vec2 offset = m_scroll->getViewOffset();
    const float edge = offset.x < -chartWidth / 2 ? 0 : m_scroll->width() - chartWidth;
    m_scroll->scrollTo({edge, offset.y}, SweepSeconds, act::call([this] { _setFalseToDemonstrationFlag(); }));
}

void ZRMMapLayer::_stopDemoScroll() {
    // Stops the scroll under way. The flag is cleared by hand here because a sweep cut short has
    // not reached its end.
    m_scroll->stopScrollSchedule();
    m_isSweeping = false;
    m_idleSeconds = 0;
}
