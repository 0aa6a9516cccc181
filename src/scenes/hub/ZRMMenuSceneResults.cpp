// The chain of dialogs after a battle. Each check opens its dialog, or goes straight on to the next check; each close
// goes on too. Nothing is remembered in between.

#include "scenes/ZRMMenuScene.h"

#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/results/BattleSpoils.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMStatusUtils.h"

namespace {

using Battle = ZRMBattleManagerHelper;

// Leads the player through the outcome of a battle. The full order is result, treasure, stage
// bonus, area bonus, level, new area, new stage, tools and box limit, with a pending login asked
// for at the end. An online battle starts at the rate instead and joins this order at the tools if
// won. A boss's reward is taken once: its id and level are read from the battle helper and set to
// 0 there, and its details end the chain.
ZRMToolData* takeBossReward() {
    ZRMToolData* tool = ZRMToolData::create(Battle::getToolIDBossBattleGet(), Battle::getToolLevelBossBattleGet());
    Battle::setToolIDBossBattleGet(0);
    Battle::setToolLevelBossBattleGet(0);
    return tool;
}

} // namespace

void ZRMMenuScene::showBattleResult() {
    const ZRMBATTLETYPE type = Battle::getBattleType();
    if (type == ZRMBATTLETYPE::Online) return checkResultRate();
    // A boss battle that was not won shows nothing, and the later checks are not reached either.
    if (type == ZRMBATTLETYPE::Boss && Battle::getBossBattleResultType() != ZRMBOSSBATTLERESULTTYPE::Won) return;

    addTo(this, listenTo(ZRMBattleResultInfoLayer::create()), ResultTag);
    playCheer();
}

void ZRMMenuScene::onEventBattleResultInfo(ZRMBattleResultInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultTreasure();
}

void ZRMMenuScene::checkResultTreasure() {
    // showBattleResult lets only a won boss battle come this far, so there is a reward to take.
    if (isBossBattle()) return showToolDetail(takeBossReward());
    if (!spoils::treasure()) return checkResultStageCompBonus();
    listenTo(ZRMBattleResultTreasureInfoLayer::create())->open(this, ResultTreasureTag);
}

void ZRMMenuScene::onEventBattleResultTreasureInfoEvent(ZRMBattleResultTreasureInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultStageCompBonus();
}

void ZRMMenuScene::checkResultStageCompBonus() {
    const int knives = ZRMDataRetainer::getInstance()->getMKSC();
    // A count of 0 opens no dialog and moves on to the area bonus; a count of 3 is handed to the
    // dialog.
    if (knives <= 0) return checkResultAreaCompBonus();
    listenTo(ZRMBattleResultStageCompBonusInfoLayer::create(knives))->open(this, ResultStageBonusTag);
}

void ZRMMenuScene::onEventBattleResultStageCompInfoEvent(ZRMBattleResultStageCompBonusInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultAreaCompBonus();
}

void ZRMMenuScene::checkResultAreaCompBonus() {
    const int knives = ZRMDataRetainer::getInstance()->getMKAC();
    // Checked apart from the stage bonus, so one battle can show both dialogs in turn.
    if (knives <= 0) return checkResultLevelUp();
    listenTo(ZRMBattleResultAreaCompBonusInfoLayer::create(knives))->open(this, ResultAreaBonusTag);
}

void ZRMMenuScene::onEventBattleResultAreaCompInfoEvent(ZRMBattleResultAreaCompBonusInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultLevelUp();
}

void ZRMMenuScene::checkResultLevelUp() {
    if (!spoils::level().isRise()) return checkResultNewArea();
    listenTo(ZRMBattleResultLevelUpInfoLayer::create())->open(this, ResultLevelUpTag);
}

void ZRMMenuScene::onEventBattleResultLevelUpInfoEvent(ZRMBattleResultLevelUpInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultNewArea();
}

void ZRMMenuScene::checkResultNewArea() {
    // Both conditions count: repeating a cleared stage announces nothing, though a next area
    // exists, and a first clear with no area after it goes on to the stage check.
    if (!spoils::isFirstClear() || !spoils::nextArea()) return checkResultNewStage();
    listenTo(ZRMBattleResultNewAreaInfoLayer::create())->open(this, ResultNewAreaTag);
}

void ZRMMenuScene::onEventBattleResultNewAreaInfoEvent(ZRMBattleResultNewAreaInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultNewStage();
}

void ZRMMenuScene::checkResultNewStage() {
    // Reached after a new area's dialog too, so one first clear can announce an area and then a
    // stage.
    if (!spoils::isFirstClear() || !spoils::nextStage()) return checkResultTool();
    listenTo(ZRMBattleResultNewStageInfoLayer::create())->open(this, ResultNewStageTag);
}

void ZRMMenuScene::onEventBattleResultNewStageInfoEvent(ZRMBattleResultNewStageInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultTool();
}

// The winner of an online battle enters the chain here, past the bonuses, level and new stages.
void ZRMMenuScene::checkResultTool() {
    if (spoils::tools().empty()) return checkResultToolLimit();
    listenTo(ZRMBattleResultToolInfoLayer::create())->open(this, ResultToolsTag);
}

void ZRMMenuScene::onEventBattleResultToolInfoEvent(ZRMBattleResultToolInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultToolLimit();
}

void ZRMMenuScene::checkResultToolLimit() {
    // No result dialog follows, so the cheer that began with the first one ends here.
    stopCheer();
    // With a full box the alert comes first and the login question waits. It is asked when the box
    // prompt is closed or the alert of a finished extension is dismissed.
    if (checkToolBox(BoxFullAfterBattleAlert)) showAlertReLogin();
}

// After an online battle the chain is shorter: the rate and, for the winner, the tools.

void ZRMMenuScene::checkResultRate() {
    const auto [before, after] = spoils::rate();
    // The rates are compared as displayed, so a change too small for the player to see opens no
    // dialog.
    if (ZRMStatusUtils::getDispRateWithRate(before) == ZRMStatusUtils::getDispRateWithRate(after)) {
        return checkResultOnlineWin();
    }
    addTo(this, listenTo(ZRMBattleResultRateInfoLayer::create()), ResultTag);
}

void ZRMMenuScene::onEventBattleResultRateInfoEvent(ZRMBattleResultRateInfoLayer* dialog, ResultEvent) {
    dialog->hideWithAnim();
    checkResultOnlineWin();
}

void ZRMMenuScene::checkResultOnlineWin() {
    const ZRMBattleManager* battle = Battle::getManager();
    // The hit must bear the player's own number: own 1 and hit 1 lead to the tools, while own 1
    // and hit 2 go straight to the login question, without a check of the box.
    if (battle->getPlayerNoHit() == battle->getPlayerNoSelf()) return checkResultTool();
    showAlertReLogin();
}

// A tool's details lie beside the chain: closing them leads nowhere.

void ZRMMenuScene::showToolDetail(ZRMToolData* tool) {
    listenTo(ZRMToolsDetailLayer::create(tool))->open(this, ToolDetailTag);
}

void ZRMMenuScene::onEventBattleResultToolInfoEventOnToolIcon(ZRMBattleResultToolInfoLayer*,
                                                              ZRMToolsDetailCellLayer* row) {
    showToolDetail(row->getData());
}

void ZRMMenuScene::onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType /*event*/) {
    showToolDetail(row->getData());
}

void ZRMMenuScene::onEventToolsDetail(ZRMToolsDetailLayer* popup, ZRMToolsDetailEventType event) {
    // Other events of the popup leave it open.
    if (event == ZRMToolsDetailEventType::Close) popup->hideWithAnim();
}

void ZRMMenuScene::playCheer() {
    // The id is kept so that stopCheer can end this one effect and leave other sounds playing.
    m_cheerEffectId = ZRMSoundUtils::getInstance()->playEffect_BattleCheer();
}

void ZRMMenuScene::stopCheer() {
    ZRMSoundUtils::getInstance()->stopEffect(m_cheerEffectId);
}
