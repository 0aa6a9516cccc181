// Once the battle is decided: the continue, the report to the server, and all that can go wrong with them.

#include "api/ZRMAPI.h"
#include "app/ZRMSoundUtils.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "scenes/battle/ZRMBattleScene.h"

namespace {

void playWin() {
    ZRMSoundUtils::getInstance()->playEffect_BattleWin();
}

void playLose() {
    ZRMSoundUtils::getInstance()->playEffect_BattleLose();
}

} // namespace

// Decides what follows the flight. A boss battle goes by the stored result, because it can also be
// lost by running out of turns, with no pirate found. Otherwise whoever hit the pirate wins. A
// loser offline first has the server asked whether a continue is possible; online the defeat
// stands at once.
void ZRMBattleScene::didEndFlyAnimation() {
    if (isBossBattle()) {
        const ZRMBOSSBATTLERESULTTYPE result = ZRMBattleManagerHelper::getBossBattleResultType();
        if (result == ZRMBOSSBATTLERESULTTYPE::Won) battleWin();
        if (result == ZRMBOSSBATTLERESULTTYPE::Lost) onBattleBossContinueReady();
    } else if (isSelf(battle().getPlayerHit())) {
        battleWin();
    } else if (shouldContinueReady()) {
        isEventBattle() ? onBattleEventContinueReady() : onBattleContinueReady();
    } else {
        battleLose();
    }
}

void ZRMBattleScene::onEventBattleOver(ZRMBattleOverLayer*, ZRMBattleOverEventType event) {
    switch (event) {
    case ZRMBattleOverEventType::BannerTapped:
        // The banner tap and the server's answer share this flag: the first to come sets it, the
        // second finds it set and leaves. If the tap is first, the loading sign covers the wait,
        // except after a failure, when the player has an alert to answer.
        if (std::exchange(m_endEventSeen, true)) return leaveForHub();
        if (!m_endApiFailed) ZRMAPI::sharedInstance()->showLoading();
        break;
    case ZRMBattleOverEventType::Continue:
        if (isBossBattle()) return onBattleBossContinue();
        return isEventBattle() ? onBattleEventContinue() : onBattleContinue();
    case ZRMBattleOverEventType::GiveUp: // the overlay has put up the banner
        playLose();
        return reportEnd();
    }
}

// The continue

void ZRMBattleScene::sendContinue(const api::Operation& operation, ContinueMode mode) {
    // The same operation is sent twice in a continue: with mode 0 to ask, then with mode 1 once
    // the player has accepted. The mode also picks the follow-up.
    const api::Form form{{"mode", static_cast<int>(mode)}, {"battlekey", battle().getBattleKey()}};
    const auto onOK = [this, mode](const Json&) {
        mode == ContinueMode::Ready ? onBattleContinueReadyComp() : onBattleContinueComp();
    };
    m_server.send(operation, form, onOK, ownAlerts());
}

// The player's choice comes back through onEventBattleOver, as Continue or GiveUp.
void ZRMBattleScene::onBattleContinueReadyComp() {
    overlay()->showContinue();
}

void ZRMBattleScene::onBattleContinueComp() {
    // Set before the reload, so that maintenance at this point offers a retry instead of only the
    // way to the title.
    m_isAtStake = true;
    m_server.reloadStatus([this] { gameContinue(); }, ownAlerts()); // for the knife that has been paid
}

// Takes back what freeze() did to touch and music. The engine's refresh is reported to
// didRefreshForContinue, which resets the barrel and the hints.
void ZRMBattleScene::gameContinue() {
    m_isAtStake = false;
    battle().refreshForContinue();
    overlay()->takeTouch(false);
    overlay()->resetBossTurnForContinue();
    playBGM();
}

// The report, which goes on behind the banner

void ZRMBattleScene::battleWin() {
    // Must precede reportEnd, whose failure handling reads it. A defeat leaves it false, so
    // maintenance then offers no retry.
    m_isAtStake = true;
    overlay()->showWin();
    playWin();
    reportEnd();
}

void ZRMBattleScene::battleLose() {
    overlay()->showLose();
    playLose();
    reportEnd();
}

// The scene passes itself as the receiver, and the answer arrives in didEndBattleEnded.
void ZRMBattleScene::reportEnd() {
    if (isBossBattle()) return battle().endBattleBoss(this);
    if (isEventBattle()) return battle().endBattleEvent(this);
    battle().endBattleNormal(this);
}

void ZRMBattleScene::didEndBattleEnded(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                       ZRMAPIResultType result) {
    // The battle is decided, so a socket that closes from now on must not raise the connection
    // alert over the ending.
    detachFromOnlineClient();
    if (!error && result == ZRMAPIResultType::OK) {
        // The win is saved. If the status reload below meets maintenance, nothing is lost by going
        // to the title.
        m_isAtStake = false;
        if (root.isObject()) {
            ZRMBattleManagerHelper::setToolIDBossBattleGet(root["toolid"].asInt());
            ZRMBattleManagerHelper::setToolLevelBossBattleGet(root["toollevel"].asInt());
        }
        return reloadStatusWithCallBack();
    }

    // Comes before the alert, so that the loading sign is gone when the player has to answer.
    endCallFailed();
    const std::string message = localized("message_battle_data_could_not_be_saved");
    if (error) {
        openAlert(ZRMAlertLayer::createAPIError(error, message, this, true), RetryAlert, request);
    } else if (result == ZRMAPIResultType::Refused) {
        openAlert(ZRMAlertLayer::createAPING(request, message, this, true), RetryAlert, request);
    } else if (result == ZRMAPIResultType::Maintenance) {
        showAlertMaintenance(root, request);
    }
}

// Asks for no overlay of its own, because the banner is still up and a tap on it raises the
// loading sign. A problem is marked as a failed end before its alert opens.
void ZRMBattleScene::reloadStatusWithCallBack() {
    const auto onProblem = [this](const CallOutcome& outcome) {
        endCallFailed();
        showCallProblem(outcome);
        return true;
    };
    m_server.reloadStatus([this] { didEndAPIBattleEndedSuccess(); }, {.overlay = false, .onProblem = onProblem});
}

void ZRMBattleScene::didEndAPIBattleEndedSuccess() {
    // Stays only if the banner is untapped and nothing has failed. After a failure, a retry that
    // succeeds leaves at once, with no tap needed.
    if (!std::exchange(m_endEventSeen, true) && !m_endApiFailed) return;
    m_server.keepOverlay(); // whoever raised it, it goes now: the hub may raise its own
    ZRMAPI::sharedInstance()->hideLoading();
    leaveForHub();
}

// Nothing sets the flag back, so one failure changes how the scene leaves for the rest of its
// life.
void ZRMBattleScene::endCallFailed() {
    m_endApiFailed = true;
    ZRMAPI::sharedInstance()->hideLoading();
}

// Failures

CallOptions ZRMBattleScene::ownAlerts() {
    return {.onProblem = [this](const CallOutcome& outcome) {
        showCallProblem(outcome);
        return true;
    }};
}

// Sorts problems in order: a lost connection, then maintenance, and everything else as an error
// code. An error with another reason therefore ends in showNGAlert unless the result is
// Maintenance.
void ZRMBattleScene::showCallProblem(const CallOutcome& outcome) {
    if (outcome.error && outcome.error->getReasonCode() == ZRMAPIErrorReason::Connection) {
        const std::string message = localized("message_error_loading_battle_data");
        openAlert(ZRMAlertLayer::createAPIError(outcome.error, message, this, true), RetryAlert, outcome.request);
    } else if (outcome.result == ZRMAPIResultType::Maintenance) {
        showAlertMaintenance(outcome.answer, outcome.request);
    } else {
        showNGAlert(outcome.request);
    }
}

void ZRMBattleScene::showNGAlert(ZRMAPIRequest* request) {
    const std::string message =
        TVLLocalizedString::fillStringForKey("message_battle_error_with_code", request->getErrorCode());
    // OK sends the call again. Once that has not helped, the player needs another way out.
    const ZRMAlertButtonType wayOut = request == m_retried ? ZRMAlertButtonTypeTitle : ZRMAlertButtonTypeNone;
    openAlert(ZRMAlertLayer::create(localized("message_error"), message, ZRMAlertButtonTypeOK, wayOut, this),
              RetryAlert, request);
}

void ZRMBattleScene::showAlertMaintenance(const Json& answer, ZRMAPIRequest* request) {
    // With something at stake, the first button resends and the second restarts. Otherwise the
    // alert carries no request and any button restarts.
    if (m_isAtStake) {
        openAlert(ZRMAlertLayer::createMaintenance(answer, ZRMAlertButtonTypeRetry, this, ZRMAlertButtonTypeTitle),
                  RetryAlert, request);
    } else {
        openAlert(ZRMAlertLayer::createMaintenance(answer, ZRMAlertButtonTypeTitle, this), MaintenanceAlert);
    }
}

void ZRMBattleScene::didOnlineAPIError(ZRMAPIRequest* request, ZRMAPIError*, const Json&, ZRMAPIResultType) {
    endCallFailed();
    const std::string message = localized("message_online_battle_data_could_not_be_load");
    openAlert(ZRMAlertLayer::createAPING(request, message, this, true), RetryAlert, request);
}

void ZRMBattleScene::didSockClose(bool byClient) {
    // A close that the client asked for is no error and needs no alert.
    if (!byClient) didSockError(ZRMOnlineBattleErrorClosed);
}

void ZRMBattleScene::didSockError(int code) {
    showAlertSelectStageOnlineError(code);
    // Detaching keeps further socket reports from stacking more alerts on this one.
    detachFromOnlineClient();
}

void ZRMBattleScene::showAlertSelectStageOnlineError(int code) {
    openAlert(ZRMAlertLayer::createOnlineError(code, this), ConnectionLostAlert);
}
