/*
 * Lays out one area: picks the stage manager that fits the area, drops an icon onto the island for
 * each of its stages that may be shown, and passes taps on to the delegate. The island and the
 * icons are children of this layer, so the pop and hide animations move them together.
 */
#include "map/ZRMMapStageLayer.h"

#include "app/ZRMAnimUtils.h"
#include "app/ZRMSoundUtils.h"
#include "data/ZRMBossStageManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMStageUtils.h"
#include "engine/animation/ParticleSystem.h"

#include <fmt/format.h>

namespace {

// The first flag that is set wins, in the order online, boss, event; an area with none of them
// uses the ordinary stages.
const ZRMStageManager* familyOf(const ZRMAreaData* area) {
    if (area->isOnline) return ZRMStageOnlineManager::sharedManager();
    if (area->isBoss) return ZRMBossStageManager::sharedManager();
    if (area->isEvent) return ZRMStageEventManager::sharedManager();
    return ZRMStageManager::sharedManager();
}

// Boss stages skip the check and always show. Event stages have a lookup of their own, and only
// `Playable` passes.
bool isShown(const ZRMStageData* stage) {
    if (stage->isBossStage()) return true;
    const auto showType =
        stage->isEventStage() ? ZRMStageUtils::getStageShowTypeEvent : ZRMStageUtils::getStageShowType;
    return showType(stage->id) == ZRMStageShowType::Playable;
}

} // namespace

void ZRMMapStageLayer::prepare(Size size) {
    setSize(size);
    if (!m_area) return;

    const Vec2 foot{size.width / 2, 0};
    const std::string island = fmt::format("zrm_r_map_area_{:03}{}.png", m_area->id, m_area->isOnline ? "_online" : "");
    addTo(this, fileSprite(island), Island, foot, Anchor::Bottom);
    for (ZRMStageData* stage : familyOf(m_area)->getStages()) {
        if (stage->area == m_area->id && isShown(stage)) addIcon(stage);
    }

    ZRMAnimUtils::showIconPopAnim(this, 0);
    addTo(this, ParticleSystem::create("zrm_p_icon_show_stage.plist"), Particles, foot);
    playPop();
}

void ZRMMapStageLayer::addIcon(ZRMStageData* stage) {
    auto* icon = addTo(this, ZRMMapStageIconLayer::create(stage, this), Icon);
    // The icon ignores touches while it falls from above the chart; `didEndShowIconAnim` turns
    // them on once it has landed.
    icon->m_bTouchEnabled = false;
    ZRMAnimUtils::showIconFallAnim(icon, 0.2f, {stage->x, height() + MapIcon::FallMargin}, {stage->x, stage->y},
                                   act::call([this, icon] { didEndShowIconAnim(icon); }));
}

void ZRMMapStageLayer::playPop() {
    ZRMSoundUtils::getInstance()->playEffect_MenuPop();
}

void ZRMMapStageLayer::hideAnim() {
    ZRMAnimUtils::hideIconAnim(this, 0);
}

void ZRMMapStageLayer::onStage(ZRMMapStageIconLayer* icon) {
    if (m_delegate) m_delegate->selectStage(icon);
}
