/*
 * Fills the shared stage popup with a boss's figures, each placed by a fixed offset from the
 * centre of the story frame. The frame therefore has to be added before the rest.
 */
#include "map/popups/ZRMMapBossStageDetailLayer.h"

#include "data/ZRMBossStageData.h"
#include "data/ZRMToolManager.h"

namespace {

constexpr float FontSize = 16;
constexpr float WidestReward = 88;

} // namespace

bool ZRMMapBossStageDetailLayer::init(ZRMStageData* stage) {
    const auto* boss = dynamic_cast<ZRMBossStageData*>(stage);
    if (!boss) return false;
    initWithStage(stage, {});

    const Rect frame = addStoryFrame("zrm_r_ready_boss");
    const Vec2 story = frame.centre();
    addStoryText(FontSize, {frame.width - 40, frame.height - 20}, story + Vec2{0, 45});
    addReward(boss->getToolID(), story + Vec2{68, -2});
    addKP(1, story + Vec2{52, -27});
    addToPanel(digitLabel(Digits::Story, stage->stamina), Stamina, story + Vec2{57, -55});
    addBattleButton();
    return true;
}

void ZRMMapBossStageDetailLayer::addReward(int toolId, Vec2 centre) {
    const ZRMToolMasterData* tool = ZRMToolManager::sharedManager()->getMasterData(toolId);
    if (!tool) return;
    Label* name = messageLabel(tool->name, FontSize, {.color = Color::Black});
    // Long names shrink to fit and short ones keep their size: a width of 110 gives 88 / 110 =
    // 0.8, a width of 44 gives 88 / 88 = 1.
    addToPanel(scaled(name, WidestReward / std::max(WidestReward, name->width())), RewardTool, centre);
}

// Any tap that is not on the battle button counts as `Close`.
void ZRMMapBossStageDetailLayer::onTap(int tag) {
    using enum ZRMMapBossStageDetailEventType;
    if (m_delegate) m_delegate->onEventMapBossStageDetail(this, tag == BattleButton ? Battle : Close);
}
