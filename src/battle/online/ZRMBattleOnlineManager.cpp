/*
 * Runs the connection of an online battle. startOnline asks the game server for a battle key, a
 * good answer opens the web socket, and onOpen sends that key with the login key to the battle
 * server. From then on a timer sends pings, and the local player's moves go out as frames without
 * changing anything here. Failures and departures meet in closeSocket, which marks the close as
 * the client's own before it happens. After the battle, endBattleNormal starts two reloads in a
 * row, whose answers come back through apiDidFinish like that of the registration.
 */
#include "battle/online/ZRMBattleOnlineManager.h"

#include "api/BuildSettings.h"
#include "api/ZRMAPI.h"
#include "battle/rules/Frames.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr float SecondsToOpen = 30;
constexpr float SecondsBetweenPings = 5;

void call(const api::Operation& operation, ZRMAPIDelegate* listener) {
    ZRMAPI::sharedInstance()->send(ZRMAPIRequest::create(operation, listener));
}

} // namespace

ZRMBattleOnlineManager* ZRMBattleOnlineManager::sharedManager() {
    return Singleton<ZRMBattleOnlineManager>::get();
}

// Asks for an existing manager, so that purging does not create one merely to tear it down. The
// socket holds a reference to the manager as its listener, so it is released before the manager
// goes.
void ZRMBattleOnlineManager::purge() {
    if (ZRMBattleOnlineManager* manager = Singleton<ZRMBattleOnlineManager>::existing()) {
        manager->stopOnline();
        manager->gameClean();
        manager->m_socket.reset();
    }
    Singleton<ZRMBattleOnlineManager>::purge();
}

// Leaves the socket, its timers and m_onlineDelegate alone; leaving the room takes stopOnline as
// well.
void ZRMBattleOnlineManager::gameClean() {
    ZRMBattleManager::gameClean();
    m_endListener = nullptr;
    m_selfRateBeforeBattle = 0;
}

void ZRMBattleOnlineManager::startOnline(ZRMStageData* stage, ZRMBattleOnlineManagerDelegate* listener) {
    const Ref<ZRMStageData> kept = stage; // it may be the last battle's, which the cleaning lets go
    gameClean();
    m_stage = kept;
    m_onlineDelegate = listener;
    m_wantsSeat = true;
    call(api::onBattleOnlinePlayerRegist, this);
    ZRMAPI::sharedInstance()->showLoading();
}

// The listener is dropped first, so the close that follows is not reported to it. Clearing
// m_wantsSeat covers a registration still on its way: its answer then opens no socket.
void ZRMBattleOnlineManager::stopOnline() {
    m_onlineDelegate = nullptr;
    m_wantsSeat = false;
    closeSocket();
}

void ZRMBattleOnlineManager::cancelOnlineDelegate(const ZRMBattleOnlineManagerDelegate* listener) {
    if (m_onlineDelegate == listener) m_onlineDelegate = nullptr;
}

ZRMBattlePlayer* ZRMBattleOnlineManager::getPlayerZorumaID(int userId) const {
    return findObject(m_players, [&](const ZRMBattlePlayer* player) { return player->userId == userId; });
}

// The server's total replaces the local one, and the delta is just for show: with str 80 and delta
// -20 the player has 80, whatever was there before. A null player, such as one who has left, is
// skipped.
void ZRMBattleOnlineManager::changeOnlineStr(ZRMBattlePlayer* player, int str, int delta, ZRMCHANGESTRTYPE type) {
    if (!player) return;
    player->str = str;
    didChangeSTR(player, delta, type);
}

// The local player's moves

ZRMSTABRESULT ZRMBattleOnlineManager::stab(int hole, ZRMBattlePlayer*, bool, bool, bool) {
    // Nothing changes in the barrel yet. The knife goes in when the server's answer reaches
    // recvStabOnline.
    send(frames::encode(frames::Stab{hole}));
    return ZRMSTABRESULT::Sent;
}

void ZRMBattleOnlineManager::pass(ZRMBattlePlayer*) {
    send(frames::encode(frames::Pass{}));
}

ZRMSKILLRESULT ZRMBattleOnlineManager::skill(ZRMBattlePlayer*, ZRMToolData*, ZRMSKILLSOCKET socket) {
    send(frames::encode(frames::Skill{socket}));
    return ZRMSKILLRESULT::Sent;
}

// The game server

void ZRMBattleOnlineManager::endBattleNormal(ZRMBattleManagerAPIDelegate* listener) {
    // The status is loaded first, and its answer requests the tools; the listener is told once
    // both are in. A failure on the way goes to m_onlineDelegate instead.
    m_endListener = listener;
    call(api::getStatus, this);
}

void ZRMBattleOnlineManager::apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                          ZRMAPIResultType result) {
    if (result == ZRMAPIResultType::OK) {
        const bool isUsable = request->is(api::onBattleOnlinePlayerRegist) ? didRegistPlayer(root)
                              : request->is(api::getStatus)                ? didReloadStatus(root)
                                                                           : didReloadTools(root);
        if (isUsable) return;
        // An OK answer without its content counts as refused: a status without a "zoruma" object,
        // say, ends in didOnlineAPIError.
        result = ZRMAPIResultType::Refused;
    }
    ZRMAPI::sharedInstance()->hideLoading();
    // A registration that is neither made nor refused leaves the waiting room as it is, to be closed by the player.
    // The end of a battle is told in any case: its scene waits for it under the loading overlay.
    if (result == ZRMAPIResultType::Refused && request->is(api::onBattleOnlinePlayerRegist) && !api::isOK(root) &&
        !api::isNG(root))
        return;
    if (m_onlineDelegate) m_onlineDelegate->didOnlineAPIError(request, error, root, result);
}

bool ZRMBattleOnlineManager::didRegistPlayer(const Json& root) {
    m_battleKey = root["battlekey"].asString();
    if (m_battleKey.empty()) return false;
    ZRMAPI::sharedInstance()->hideLoading();
    // The player left while waiting. The answer itself was good, so true keeps it from being
    // reported as an error.
    if (!m_wantsSeat) return true;

    // Still true from the last closeSocket, and it would make didShowBattle do nothing and onClose
    // blame the client.
    m_closedByClient = false;
    m_socket = std::make_unique<WebSocket>(BuildSettings::current().onlineBattleServerURL, *this);
    Scheduler::schedule(this, &ZRMBattleOnlineManager::checkSockOpened, Timing::onceAfter(SecondsToOpen));
    return true;
}

bool ZRMBattleOnlineManager::didReloadStatus(const Json& root) {
    const Json player = root["zoruma"];
    if (!player.isObject()) return false;
    ZRMStatusManager::sharedManager()->loadStanding(player);
    call(api::getZorumaTool, this);
    return true;
}

bool ZRMBattleOnlineManager::didReloadTools(const Json& root) {
    if (!root["list"].isArray()) return false;
    ZRMToolManager::sharedManager()->loadSelfData(root);
    ZRMToolManager::sharedManager()->setReadyToolsPrev();
    if (m_endListener) m_endListener->didEndBattleEnded(nullptr, nullptr, Json(), ZRMAPIResultType::OK);
    return true;
}

// The connection

/// Runs only when the socket has neither opened nor failed in time.
void ZRMBattleOnlineManager::checkSockOpened() {
    fail(ZRMOnlineBattleErrorTimeOut);
}

void ZRMBattleOnlineManager::onOpen(WebSocket*) {
    stopWatching();
    pingFromNow();
    registOnline();
}

void ZRMBattleOnlineManager::registOnline() {
    // Kept now, because the standing is loaded anew after the battle.
    m_selfRateBeforeBattle = ZRMStatusManager::sharedManager()->getRate();
    std::array<char, ZRMStatusManager::LoginKeyBufferSize> loginKey{};
    const bool hasKey = ZRMStatusManager::getLoginKey(loginKey);
    send(frames::encode(frames::Register{hasKey ? loginKey.data() : "", m_battleKey}));
}

void ZRMBattleOnlineManager::checkSockPing() {
    send(frames::encode(frames::Ping{}));
}

void ZRMBattleOnlineManager::pingFromNow() {
    // Restarts the interval: three seconds into the old one, the next ping is again five seconds
    // away, not two.
    Scheduler::unschedule(this, &ZRMBattleOnlineManager::checkSockPing);
    Scheduler::schedule(this, &ZRMBattleOnlineManager::checkSockPing, Timing::every(SecondsBetweenPings));
}

void ZRMBattleOnlineManager::didShowBattle() {
    if (!m_socket || m_closedByClient) return;
    checkSockPing();
    pingFromNow();
}

void ZRMBattleOnlineManager::send(const std::string& frame) {
    if (m_socket) m_socket->send(frame);
}

void ZRMBattleOnlineManager::onClose(WebSocket*) {
    stopWatching();
    if (m_onlineDelegate) m_onlineDelegate->didSockClose(m_closedByClient);
}

void ZRMBattleOnlineManager::onError(WebSocket*, WebSocketError error) {
    fail(static_cast<int>(error));
}

/// The listener hears of it while the socket is still open, and then it is closed.
void ZRMBattleOnlineManager::fail(int code) {
    stopWatching();
    if (m_onlineDelegate) m_onlineDelegate->didSockError(code);
    closeSocket();
}

void ZRMBattleOnlineManager::closeSocket() {
    stopWatching();
    // Set before closing, so that onClose finds it whenever it is called.
    m_closedByClient = true;
    if (m_socket) m_socket->close();
}

void ZRMBattleOnlineManager::stopWatching() {
    Scheduler::unschedule(this, &ZRMBattleOnlineManager::checkSockOpened);
    Scheduler::unschedule(this, &ZRMBattleOnlineManager::checkSockPing);
}
