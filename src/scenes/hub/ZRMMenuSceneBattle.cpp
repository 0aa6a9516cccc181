// From a stage chosen on the map to the battle scene: by way of the server's registration, or of the waiting room.

#include "scenes/ZRMMenuScene.h"

#include "app/ZRMSceneUtil.h"
#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "data/ZRMStatusManager.h"
#include "engine/scene/Director.h"
#include "map/ZRMMapLayer.h"
#include "scenes/battle/ZRMBattleScene.h"

namespace {

// Takes a stage chosen on the map to the battle scene by two routes. Against the computer, the
// battle manager registers the stage and answers in didEndBattleRegist. Online, the client reports
// to the didSock methods while the map shows the waiting room. Both routes are barred by a full
// tool box and meet in didRegistedStage.
ZRMBattleManager* battle() {
    return ZRMBattleManagerHelper::getManager();
}

ZRMBattleOnlineManager* onlineClient() {
    return ZRMBattleOnlineManager::sharedManager();
}

// The server's figures replace the local ones whole; nothing is subtracted here for the battle.
void storeStamina(const Json& answer) {
    ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    status->setstaminaMax(answer["staminamax"].asInt());
    status->setstamina(answer["stamina"].asInt());
    status->settimeRemain(answer["remain"].asInt());
}

} // namespace

// Against the computer

void ZRMMenuScene::onEventMapSelectStage(ZRMMapLayer*, ZRMStageData* stage) {
    // checkToolBox opens the alert itself when it returns false, so the tap just ends here.
    if (checkToolBox(BoxFullAtStageAlert)) battle()->registBattleNormal(stage, this);
}

void ZRMMenuScene::onEventMapSelectStageBoss(ZRMMapLayer*, ZRMStageData* stage) {
    if (checkToolBox(BoxFullAtStageAlert)) battle()->registBattleBoss(stage, this);
}

void ZRMMenuScene::onEventMapSelectStageEvent(ZRMMapLayer*, ZRMStageData* stage) {
    if (checkToolBox(BoxFullAtStageAlert)) battle()->registBattleEvent(stage, this);
}

void ZRMMenuScene::didEndBattleRegist(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                      ZRMAPIResultType result) {
    if (!error && result == ZRMAPIResultType::OK) {
        storeStamina(root);
        return didRegistedStage();
    }

    auto* map = homeScreen<ZRMMapLayer>();
    // An answer that is not OK may come without an error. The reason is then empty and the last
    // branch handles it, where maintenance is told apart.
    const std::string reason = error ? error->getMessage() : "";
    if (reason == "stamina") {
        if (map) map->hideDetailAndShowKnifeRecommend();
    } else if (reason == "rate") {
        if (map) map->hideDetailAndShowRatingAlert(root["reqrate"].asInt(), root["rate"].asInt());
    } else {
        showCallProblem(BattleCallAlert, "message_error_loading_battle_data", {request, error, root, result});
    }
}

void ZRMMenuScene::didRegistedStage() {
    ZRMSoundUtils::getInstance()->stopBGM();
    // The stage comes from the battle manager, not from a callback's argument, so both routes can
    // end here.
    ZRMSceneUtil::changeScene(ZRMBattleScene::scene(battle()->getCurrentStage()));
}

// Online

void ZRMMenuScene::onEventMapSelectStageOnline(ZRMMapLayer*, ZRMStageData* stage) {
    if (!checkToolBox(BoxFullAtStageAlert)) return;
    if (isHelpDue(ZRMHelpPlayType::Online)) {
        // The stage travels with the help book as its user info, and the online start follows when
        // the book is closed.
        preloadHelp(ZRMHelpPlayType::Online, stage);
    } else {
        onlineClient()->startOnline(stage, this);
    }
}

void ZRMMenuScene::onEventMapSelectStageDetailClose() {
    leaveOnlineRoom();
}

/// A tap is acted on a step after its touch. If the battle has begun in between, its scene needs the connection.
void ZRMMenuScene::leaveOnlineRoom() {
    if (!Director::shared().isChangingScene()) onlineClient()->stopOnline();
}

void ZRMMenuScene::didSockRecvMemberChange() {
    if (auto* map = homeScreen<ZRMMapLayer>()) map->updateOnlineMember();
}

void ZRMMenuScene::didSockRecvStageDataComp(ZRMStageData*) {
    // The hub stops listening before the scene changes, but the connection stays open for the
    // battle.
    onlineClient()->setOnlineDelegate(nullptr);
    didRegistedStage();
}

void ZRMMenuScene::didSockRecvMax() {
    showAlertSelectStageOnlineMax();
    closeWaitingRoom();
}

void ZRMMenuScene::didSockClose(bool byClient) {
    // A close that this side asked for is no error and stays silent; any other is shown like one.
    if (!byClient) didSockError(ZRMOnlineBattleErrorClosed);
}

void ZRMMenuScene::didSockError(int code) {
    showAlertSelectStageOnlineError(code);
    closeWaitingRoom();
}

void ZRMMenuScene::didOnlineAPIError(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                     ZRMAPIResultType result) {
    // The waiting room stays open here, unlike after a socket error, and the alert can send the
    // request again.
    showCallProblem(BattleCallAlert, "message_online_battle_error", {request, error, root, result});
}

void ZRMMenuScene::showAlertSelectStageOnlineMax() {
    showAlert(RoomFullAlert, "message_alert_warning", localized("message_alert_battleroom_full"));
}

void ZRMMenuScene::showAlertSelectStageOnlineError(int code) {
    openAlert(ZRMAlertLayer::createOnlineError(code, this), OnlineErrorAlert);
}

void ZRMMenuScene::closeWaitingRoom() {
    // Without a delegate, later socket events, such as a close after an error, cannot open a
    // second alert here.
    onlineClient()->setOnlineDelegate(nullptr);
    if (auto* map = homeScreen<ZRMMapLayer>()) map->hideOnlineDetail();
}
