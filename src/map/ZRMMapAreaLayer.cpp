/*
 * Lays out the overview from the areas of four stage families. An area that is not hidden gets an
 * icon, which falls into place and answers touches once it has landed, and where its state calls
 * for it a route from the area before it. A tap travels from the icon through this layer to its
 * delegate, which then calls hideAnim and selectAnim to clear the chart.
 */
#include "map/ZRMMapAreaLayer.h"

#include "app/ZRMAnimUtils.h"
#include "data/ZRMBossStageManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMStageUtils.h"

#include <numbers>

namespace {

/// Seconds from the fall of one area to that of the next.
constexpr float Stagger = 0.2f;
constexpr float LineFadeSeconds = 0.2f;
constexpr float RightMargin = 70;
/// From the middle of an icon down to its island's ground.
constexpr Vec2 ToGround{0, -40};

Array<ZRMAreaData> allAreas() {
    // This order settles an area's index, and with it the tags and the moment at which its icon
    // falls.
    const ZRMStageManager* families[]{ZRMStageManager::sharedManager(), ZRMBossStageManager::sharedManager(),
                                      ZRMStageOnlineManager::sharedManager(), ZRMStageEventManager::sharedManager()};
    Array<ZRMAreaData> areas;
    for (const ZRMStageManager* family : families) {
        areas.insert(areas.end(), family->getAreas().begin(), family->getAreas().end());
    }
    return areas;
}

/// Where the route to the area starts; null when none is drawn.
const ZRMAreaData* routeStart(const ZRMAreaData* area) {
    // Silhouettes, shops, boss and event areas get no route.
    switch (ZRMStageUtils::getAreaShowType(area)) {
    case ZRMAreaShowType::Open:
    case ZRMAreaShowType::Cleared:
    case ZRMAreaShowType::Online: return ZRMStageUtils::getAreaPrev(area->id);
    default: return nullptr;
    }
}

} // namespace

Vec2 ZRMMapAreaLayer::placeOf(const ZRMAreaData* area) {
    return {static_cast<float>(area->x), static_cast<float>(area->y)};
}

void ZRMMapAreaLayer::prepare(Size viewSize) {
    int index = 0;
    for (ZRMAreaData* area : allAreas()) {
        if (ZRMStageUtils::getAreaShowType(area) != ZRMAreaShowType::Hidden) addIcon(area, index, viewSize.height);
        // Hidden areas use up an index too, so they leave a gap in the tags and a pause in the
        // falling.
        ++index;
    }
}

void ZRMMapAreaLayer::addIcon(ZRMAreaData* area, int index, float chartHeight) {
    const Vec2 place = placeOf(area);
    auto* icon = addTo(this, ZRMMapAreaIconLayer::create(area), FirstIcon + index);
    icon->setDelegate(this);
    // Touch stays off until the fall ends and didEndShowIconAnim switches it on.
    icon->setTouchEnable(false);
    ZRMAnimUtils::showIconFallAnim(icon, (index + 1) * Stagger, {place.x, chartHeight + MapIcon::FallMargin}, place,
                                   act::call([this, icon] { didEndShowIconAnim(icon); }));
    m_icons.push_back(icon);
    // The place is the icon's left edge, so its width is added before the margin. An icon at 500
    // that is 100 wide asks for 670.
    m_width = std::max(m_width, place.x + icon->width() + RightMargin);

    if (const ZRMAreaData* previous = routeStart(area)) {
        // Measured from the icon's corner. The same offset serves for both ends of the route.
        const Vec2 ground = icon->size().centre() + ToGround;
        addLine(placeOf(previous) + ground, place + ground, index);
    }
}

void ZRMMapAreaLayer::addLine(Vec2 from, Vec2 to, int index) {
    const Vec2 way = to - from;
    Sprite* line = addTo(this, fileSprite("zrm_r_map_area_line.png"), FirstLine + index, from + way / 2);
    // The picture runs along its height, which is stretched to the distance: 50 to cover with a
    // picture 10 high gives a scale of 5. A height of 0 would divide by zero.
    if (line->height() > 0) line->setScaleY(way.length() / line->height());
    // With x before y the angle is taken from straight up, clockwise: a way of (0, 10) gives 0
    // degrees, (10, 0) gives 90.
    line->setRotation(std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>);
    line->setOpacity(0);
    // The icon of the same index starts at (index + 1) * 0.2 seconds, so its route follows 0.3
    // seconds later: for index 3, at 1.1 against 0.8.
    line->run(act::sequence({act::delay(index * Stagger + 0.5f), act::fadeIn(LineFadeSeconds)}));
    m_lines.push_back(line);
}

ZRMMapAreaIconLayer* ZRMMapAreaLayer::getAreaIconByAreaID(int areaId) const {
    for (ZRMMapAreaIconLayer* icon : m_icons) {
        if (icon->getArea()->id == areaId) return icon;
    }
    return nullptr;
}

void ZRMMapAreaLayer::hideAnim(ZRMMapAreaIconLayer* selected) {
    // An area can be chosen while others are still on their way in, which must not carry on.
    for (Node* line : m_lines) {
        // Otherwise a fade-in still waiting for its turn would bring the line back.
        line->stopAllActions();
        line->run(act::fadeTo(LineFadeSeconds, 0));
    }
    for (ZRMMapAreaIconLayer* icon : m_icons) {
        // The chosen icon gets its own movement from selectAnim.
        if (icon == selected) continue;
        icon->stopAllActions();
        ZRMAnimUtils::hideIconAnim(icon, 0);
    }
}

void ZRMMapAreaLayer::selectAnim(ZRMMapAreaIconLayer* selected, Size size) {
    selected->run(act::spawn({act::moveTo(SelectSeconds, {size.width / 2, 0}), act::scaleTo(SelectSeconds, 0)}));
    if (Sprite* picture = selected->getSprite()) {
        // The flips act on the picture because the icon's own scale is shrinking meanwhile. Ten of
        // them take a second, longer than the icon's way, so it turns until it is gone.
        picture->run(act::repeat(act::sequence({act::scaleTo(0.05f, -1, 1), act::scaleTo(0.05f, 1, 1)}), 10));
    }
}

void ZRMMapAreaLayer::onArea(ZRMMapAreaIconLayer* icon) {
    if (m_delegate) m_delegate->selectArea(icon);
}
