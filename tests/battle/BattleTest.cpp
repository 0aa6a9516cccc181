/*
 * Turns the battle's callbacks into short lines of text and sets up a server, a player and the
 * game's tables for the tests to play with. Answers to the battle's calls end in noteCall, which
 * stores the result; awaitCall steps the game until it is there and then takes it away. A battle
 * goes through regist before it is played and through reportEnd after it, and both pick the call
 * by the stage's family. TableTest narrows this to a fixed table, which begin registers and
 * starts.
 */
#include "tests/battle/BattleTest.h"

#include "data/ZRMBossStageManager.h"
#include "data/ZRMEnemyManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "data/ZRMTreasureManager.h"
#include "engine/core/MainThread.h"

namespace {

Json fetch(const api::Operation& operation) {
    struct : ZRMAPIDelegate {
        void apiDidComp(ZRMAPIRequest*, const Json& answer) override { root = answer; }
        Json root;
    } listener;
    // The listener is a local, so the answer has to arrive before this function returns: wait for
    // the main thread's work, then let one step deliver it. Without an answer root stays null.
    ZRMAPI::sharedInstance()->send(ZRMAPIRequest::create(operation, &listener));
    MainThread::waitForWork();
    Director::shared().step();
    EXPECT_TRUE(api::isOK(listener.root)) << api::urlOf(operation);
    return listener.root;
}

void loadStages(ZRMStageManager* family, const api::Operation& stages, const api::Operation& drops) {
    family->loadStageData(fetch(stages));
    family->loadStageToolRatioData(fetch(drops));
}

} // namespace

void BattleLog::didStabbedHoleSomeoneSuccess(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus) {
    // Finding the pirate outranks a row bonus, and its hole adds no KP. Player 3 completing a row
    // with hole 4 is written as "row 3 4".
    note(hole->hidesPirate() ? "hit" : bonus == ZRMSTABBOUNS::Row ? "row" : "stab", hole->stabbedBy, hole->holeIndex);
    if (!hole->hidesPirate()) foundKP += hole->holeKP;
    if (hole->holeType == ZRMHoleType::Tool)
        found.push_back(fmt::format("{},{}", hole->holeToolId, hole->holeToolLevel));
}

void BattleLog::didStabbedHoleSomeoneFaild(ZRMBattleHoleData*, ZRMBattlePlayer* player, ZRMSTABRESULT result) {
    note("refused", player->playerNo, result);
}

void BattleLog::didUseSkill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET, ZRMSKILLRESULT result) {
    note("skill", player->playerNo, result);
    lastTool = tool;
}

void BattleLog::didUseSkillEnd(ZRMBattlePlayer* player, ZRMSKILLSOCKET socket) {
    note("skill-end", player->playerNo, socket);
}

void BattleLog::didChangeTurn(ZRMBattlePlayer* previous, ZRMBattlePlayer* next) {
    // Player numbers start at 1, so 0 can stand for no previous player.
    note("turn", previous ? previous->playerNo : 0, next->playerNo);
}

void BattleLog::didChangeSTR(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type) {
    note("str", player->playerNo, delta, type);
    EXPECT_TRUE(0 <= player->str && player->str <= player->strMax) << player->str << " of " << player->strMax;
}

void BattleLog::didEndBattleRegist(ZRMAPIRequest* request, ZRMAPIError* error, const Json&, ZRMAPIResultType result) {
    noteCall(request, error, result);
}

void BattleLog::didEndBattleEnded(ZRMAPIRequest* request, ZRMAPIError* error, const Json&, ZRMAPIResultType result) {
    noteCall(request, error, result);
}

void BattleLog::didOnlineAPIError(ZRMAPIRequest* request, ZRMAPIError* error, const Json&, ZRMAPIResultType result) {
    noteCall(request, error, result);
}

void BattleLog::noteCall(ZRMAPIRequest* request, const ZRMAPIError* error, ZRMAPIResultType result) {
    // A result still present means that awaitCall has not taken the last one, so a second answer
    // to the same call is caught here.
    EXPECT_FALSE(callResult) << "one call was answered twice";
    EXPECT_TRUE(error || result != ZRMAPIResultType::Failed);
    callResult = result;
    refusal = error ? error->getMessage() : "";
    lastRequest = request;
}

BattleTest::BattleTest()
    : running(server::Server::start({.seed = 7, .time = std::chrono::system_clock::now()}).server) {
    srand48(1);
    // The address must be set before the first fetch below.
    BuildSettings::current().useServer(running->url());
    ZRMStatusManager::saveLoginKey(access.registerPlayer("Anne"));

    ZRMTreasureManager::sharedManager()->loadMasterData(fetch(api::getTreasure));
    loadStages(ZRMStageManager::sharedManager(), api::getStage, api::getStageToolRatio);
    loadStages(ZRMBossStageManager::sharedManager(), api::getStageBoss, api::getStageBossToolRatio);
    loadStages(ZRMStageEventManager::sharedManager(), api::getStageEvent, api::getStageEventToolRatio);
    ZRMStageOnlineManager::sharedManager()->loadStageData(fetch(api::getStageOnline));
    ZRMToolManager::sharedManager()->loadMasterData(fetch(api::getTool));
    ZRMToolManager::sharedManager()->loadMasterLevelData(fetch(api::getToolLevel));
    ZRMEnemyManager::sharedManager()->loadData(fetch(api::getEnemy));
    ZRMEnemyManager::sharedManager()->loadToolData(fetch(api::getEnemyTool));
    reloadPlayer();
}

BattleTest::~BattleTest() {
    // The managers are shared by the tests of a process, so they are dropped here. The settings go
    // back to the copy that was taken before the constructor changed the address.
    ZRMBattleManager::purge();
    ZRMBattleOnlineManager::purge();
    BuildSettings::current() = m_builtSettings;
}

void BattleTest::reloadPlayer() {
    ZRMStatusManager::sharedManager()->reloadStatus(fetch(api::getStatus));
    ZRMToolManager::sharedManager()->loadSelfData(fetch(api::getZorumaTool));
}

std::vector<int> BattleTest::knivesOf(ZRMPLAYER number) {
    std::vector<int> indexes;
    for (const ZRMBattleHoleData* each : battle().getHolesToPlayer())
        if (each->stabbed && each->stabbedBy == number) indexes.push_back(each->holeIndex);
    return indexes;
}

ZRMToolData* BattleTest::toolWith(const rules::Skill& skill, int toolId) {
    ZRMToolLevelMasterData* level = ZRMToolManager::sharedManager()->getMasterLevelData(toolId, 1);
    // The shared record itself is changed, so a second call with the same id overwrites what the
    // first one set.
    level->type = static_cast<int>(skill.type);
    level->str = skill.cost;
    level->value1 = skill.value1;
    level->value2 = skill.value2;
    return ZRMToolData::create(toolId, 1);
}

ZRMAPIResultType BattleTest::awaitCall() {
    EXPECT_TRUE(stepUntil([&] { return log.callResult.has_value(); }, 1));
    // Emptying the result makes room for the next call. If the wait runs out, the check above
    // fails and the caller gets Failed.
    return std::exchange(log.callResult, std::nullopt).value_or(ZRMAPIResultType::Failed);
}

ZRMAPIResultType BattleTest::regist(ZRMStageData* stage) {
    // Set first, because battle() asks the same helper for its manager. Event stages count as
    // Normal here and differ in the call below.
    ZRMBattleManagerHelper::setBattleType(stage->isBossStage() ? ZRMBATTLETYPE::Boss : ZRMBATTLETYPE::Normal);
    if (stage->isBossStage())
        battle().registBattleBoss(stage, &log);
    else if (stage->isEventStage())
        battle().registBattleEvent(stage, &log);
    else
        battle().registBattleNormal(stage, &log);
    battle().setDelegate(&log);
    return awaitCall();
}

ZRMAPIResultType BattleTest::reportEnd() {
    if (battle().getCurrentStage()->isBossStage())
        battle().endBattleBoss(&log);
    else if (battle().getCurrentStage()->isEventStage())
        battle().endBattleEvent(&log);
    else
        battle().endBattleNormal(&log);
    return awaitCall();
}

TableTest::TableTest() {
    stage->id = 1;
    // Equal bounds leave nothing to chance: 19 + 1 = 20 holes, and two opponents.
    stage->holemin = stage->holemax = PirateHole + 1;
    stage->enemymin = stage->enemymax = 2;
    stage->movemin = stage->movemax = 1000;
    stage->kpval = 10;
    // Drops the enemies that the base constructor loaded, so that the opponents come from the
    // single record below.
    ZRMEnemyManager::purge();
    ZRMEnemyManager::sharedManager()->loadData(
        Json::parse(R"({"enemy": [{"id": 1, "stage": 1, "str": 30, "ratio": 1, "randratio": 1, "hitlevel": 3}]})"));
    enemy = ZRMEnemyManager::sharedManager()->getEnemy(1, false);
}

void TableTest::begin() {
    constexpr int OrdinaryTreasure = 12;
    const auto isInOrder = [] { return std::ranges::is_sorted(battle().getPlayers(), {}, &rules::Fighter::playerNo); };
    // The order of play can differ from one registration to the next, so this registers again
    // until the players stand by number. Each try gets its stamina and treasure afresh, and a
    // refused call leaves begin instead of looping on.
    do {
        access.setStamina(30);
        access.forceTreasure(OrdinaryTreasure);
        ASSERT_EQ(regist(stage), ZRMAPIResultType::OK);
    } while (!isInOrder());
    // The old pirate hole is cleared first; in the reverse order, a pirate already drawn for hole
    // 19 would be wiped out.
    battle().getHoleHit()->holeType = ZRMHoleType::Plain;
    hole(PirateHole).holeType = ZRMHoleType::Pirate;
    battle().gameStart();
    log.take();
}
