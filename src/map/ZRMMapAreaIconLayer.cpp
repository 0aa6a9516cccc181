/*
 * Picks an area's picture by its show state, lays a button over it and reports taps to the
 * delegate.
 */
#include "map/ZRMMapAreaIconLayer.h"

#include "data/ZRMStageUtils.h"

#include <fmt/format.h>

namespace {

const char* pictureSuffix(ZRMAreaShowType type) {
    switch (type) {
    case ZRMAreaShowType::Silhouette: return "_shadow";
    case ZRMAreaShowType::Cleared:
    case ZRMAreaShowType::Event: return "_clear";
    case ZRMAreaShowType::Online: return "_online";
    case ZRMAreaShowType::Shop: return "_mkshop";
    case ZRMAreaShowType::Boss: return "_bossbarrel";
    default: return "";
    }
}

} // namespace

bool ZRMMapAreaIconLayer::init(ZRMAreaData* area) {
    m_area = area;
    const ZRMAreaShowType type = area ? ZRMStageUtils::getAreaShowType(area) : ZRMAreaShowType::Hidden;
    // Still a success: the icon exists without picture or button, and getSprite() then gives null.
    if (type == ZRMAreaShowType::Hidden) return true;

    // A cleared area 7 is drawn with "zrm_r_map_area_icon_007_clear.png".
    Sprite* picture = fileSprite(fmt::format("zrm_r_map_area_icon_{:03}{}.png", area->id, pictureSuffix(type)));
    add(picture, Picture, picture->size().centre());
    makeTouchable(picture->size(), Button, {picture});
    return true;
}

void ZRMMapAreaIconLayer::highLight() {
    // A press replaces this slower blink with the quicker one, and letting go ends both.
    if (Sprite* picture = getSprite()) pulse(picture, 0.4f, 0.4f);
}

void ZRMMapAreaIconLayer::onTap(int /*tag*/) {
    if (m_delegate) m_delegate->onArea(this);
}
