// The two calls of a battle: its registration, and the report of its end.

#include "api/ZRMAPI.h"
#include "battle/ZRMBattleManager.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "data/ZRMTreasureManager.h"

namespace {

// These numbers go to the server in the "status" field, so they cannot be renumbered on this side
// alone.
enum BattleStatus { Won = 1, Lost = 2 };

// The listener travels inside the request as its user info. It must go in as exactly this pointer
// type, since listenerOf casts it back to the same type when the answer arrives.
void send(ZRMAPIRequest* request, ZRMBattleManagerAPIDelegate* listener) {
    request->setUserInfo(listener);
    ZRMAPI::sharedInstance()->send(request);
}

ZRMBattleManagerAPIDelegate* listenerOf(const ZRMAPIRequest* request) {
    return static_cast<ZRMBattleManagerAPIDelegate*>(request->getUserInfo());
}

/// Gives "12,3|4,1".
std::string toolList(const Array<ZRMToolData>& tools) {
    // Stays empty when no tool was won, and the "tool" field is then sent empty.
    std::string list;
    for (const ZRMToolData* tool : tools)
        list += (list.empty() ? "" : "|") + std::to_string(tool->toolId) + ',' + std::to_string(tool->level);
    return list;
}

void storeProgress(const Json& root) {
    ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    ZRMDataRetainer* retainer = ZRMDataRetainer::getInstance();
    // Made before loadProgress, while the status still has the old maximum: going from 20 to 22 is
    // kept as the pair 20 and 22.
    retainer->setStaminaUpData(ZRMStaminaUpData::create(status->getstaminaMax(), root["staminamax"].asInt()));
    status->loadProgress(root);
    retainer->setreLogin(root["relogin"].asInt() > 0);
    retainer->setMKSC(root["knifesc"].asInt());
    retainer->setMKAC(root["knifeac"].asInt());
}

} // namespace

void ZRMBattleManager::registBattleNormal(ZRMStageData* stage, ZRMBattleManagerAPIDelegate* listener) {
    regist(api::onBattleStart, stage, listener);
}

void ZRMBattleManager::registBattleBoss(ZRMStageData* stage, ZRMBattleManagerAPIDelegate* listener) {
    regist(api::onBattleBossStart, stage, listener);
}

void ZRMBattleManager::registBattleEvent(ZRMStageData* stage, ZRMBattleManagerAPIDelegate* listener) {
    regist(api::onBattleEventStart, stage, listener);
}

void ZRMBattleManager::endBattleNormal(ZRMBattleManagerAPIDelegate* listener) {
    reportEnd(api::onBattleEnd, listener);
}

void ZRMBattleManager::endBattleBoss(ZRMBattleManagerAPIDelegate* listener) {
    reportEnd(api::onBattleBossEnd, listener);
}

void ZRMBattleManager::endBattleEvent(ZRMBattleManagerAPIDelegate* listener) {
    reportEnd(api::onBattleEventEnd, listener);
}

void ZRMBattleManager::apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                    ZRMAPIResultType result) {
    // Whatever is not one of these starts is handled as the report of an end, so a new start
    // operation has to be added here too.
    if (request->is(api::onBattleStart) || request->is(api::onBattleBossStart) || request->is(api::onBattleEventStart))
        didRegist(request, error, root, result);
    else
        didReportEnd(request, error, root, result);
}

void ZRMBattleManager::regist(const api::Operation& operation, ZRMStageData* stage,
                              ZRMBattleManagerAPIDelegate* listener) {
    const Ref<ZRMStageData> kept = stage; // it may be the last battle's, which the cleaning lets go
    gameClean();
    // Set only after gameClean, which resets the stage along with the rest.
    m_stage = kept;
    send(ZRMAPIRequest::create(operation, this, {{"stageid", stage->id}, {"startid", api::newCallName()}}), listener);
    ZRMAPI::sharedInstance()->showLoading();
}

void ZRMBattleManager::didRegist(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                 ZRMAPIResultType result) {
    if (result == ZRMAPIResultType::OK) {
        // Building begins with no players, holes or pot, whatever the table held when the answer
        // came.
        clearTable();
        result = request->is(api::onBattleBossStart)    ? prepareBattleBoss(root)
                 : request->is(api::onBattleEventStart) ? prepareBattleEvent(root)
                                                        : prepareBattleNormal(root);
    }
    // Reached by a refusal from the server and by one from the prepare step above, which may leave
    // a table half built. Either way the table is emptied and a new error takes the place of the
    // one passed in. Other failures keep their own error.
    if (result == ZRMAPIResultType::Refused) {
        clearTable();
        error = ZRMAPIError::create();
        error->setErrorCode(request->getErrorCode());
        error->setMessage(root["error"].asString());
    }
    if (auto* listener = listenerOf(request)) listener->didEndBattleRegist(request, error, root, result);
    // The overlay that regist put up comes down whatever the result, and only after the listener
    // has had its turn.
    ZRMAPI::sharedInstance()->hideLoading();
}

void ZRMBattleManager::reportEnd(const api::Operation& operation, ZRMBattleManagerAPIDelegate* listener) {
    const ZRMBattlePlayer_Self* self = getPlayerSelf();
    const ZRMBattleHoleData* pirate = getHoleHit();
    // The battle counts as won only if the local player stabbed the pirate's hole. Without a local
    // player or a known pirate hole it is reported as lost, but the pot and the tools are sent as
    // they stand in both cases.
    const bool won = self && pirate && pirate->stabbedBy == self->playerNo;
    const bool usedItem = self && self->getUsedSkillStat() != ZRMUSEDSKILLSTAT::Unused;
    const api::Form form{{"battlekey", m_battleKey},
                         {"status", int{won ? Won : Lost}},
                         {"kp", m_battleKP},
                         {"tool", toolList(m_toolsWon)},
                         {"used", usedItem ? 1 : 0}};
    send(ZRMAPIRequest::create(operation, this, form), listener);
}

void ZRMBattleManager::didReportEnd(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                    ZRMAPIResultType result) {
    // A refused result whose root is not NG still goes through ended and can come out as OK. An NG
    // answer keeps its result and stores nothing. A call without an answer skips ended, hands its
    // root on untouched and has the overlay hidden here.
    const bool isAnswered = result == ZRMAPIResultType::OK || result == ZRMAPIResultType::Refused;
    // Only a refusal books nothing: an answer with a status that the game does not know is stored as "OK" is.
    if (isAnswered && !api::isNG(root)) result = ended(root);
    // Only the ends of boss and event battles have a reward for the listener to read.
    const Json passedOn = isAnswered && request->is(api::onBattleEnd) ? Json() : root;
    if (auto* listener = listenerOf(request)) listener->didEndBattleEnded(request, error, passedOn, result);
    if (!isAnswered) ZRMAPI::sharedInstance()->hideLoading();
}

ZRMAPIResultType ZRMBattleManager::ended(const Json& root) {
    // A numeric level is the condition for storing anything. The test comes first, so an answer
    // without it changes neither progress, treasures nor tools.
    if (!root["level"].isNumber()) return ZRMAPIResultType::Refused;

    storeProgress(root);
    // The first test matters when there are no players: both lookups then give null and would
    // compare as equal, and the pot would be paid out. A winner gets the pot even if the battle
    // had no treasure.
    if (getPlayerSelf() && getPlayerHit() == getPlayerSelf()) {
        if (m_treasure) ZRMTreasureManager::sharedManager()->addTreasure(m_treasure->id);
        ZRMStatusManager::sharedManager()->addKP(m_battleKP);
    }
    ZRMToolManager::sharedManager()->loadSelfData(root);
    // Comes after loadSelfData, so that it works on the tools that this answer brought.
    ZRMToolManager::sharedManager()->setReadyToolsPrev();
    return ZRMAPIResultType::OK;
}
