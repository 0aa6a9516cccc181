// The hub's alerts, and what their buttons do.

#include "scenes/ZRMMenuScene.h"

#include "app/ZRMSceneUtil.h"
#include "data/ZRMDataRetainer.h"

namespace {

using Hub = ZRMMenuScene;

// Opens the hub's alerts and acts on their buttons. openAlert puts each one up with a tag from
// tagOf, its kind and, where a failed call can be repeated, the request as user info.
// onButtonAlert reads the kind back from the alert and so picks what follows: closing, the box
// prompt, a restart or a retry of the stored request.
Hub::Tag tagOf(Hub::Alert kind) {
    switch (kind) {
    case Hub::BoxExtendedAlert: return Hub::BoxExtendedTag;
    case Hub::BoxFullAfterBattleAlert: return Hub::BoxFullAfterBattleTag;
    case Hub::BoxFullAtStageAlert: return Hub::BoxFullAtStageTag;
    case Hub::LoginBonusAlert: return Hub::LoginBonusTag;
    case Hub::ReLoginAlert: return Hub::ReLoginTag;
    case Hub::RoomFullAlert:
    case Hub::OnlineErrorAlert: return Hub::OnlineAlertTag;
    default: return Hub::CallAlertTag;
    }
}

} // namespace

void ZRMMenuScene::openAlert(ZRMAlertLayer* alert, Alert kind, ZRMAPIRequest* toRetry) {
    // Null for alerts that have nothing to repeat. The kinds that onButtonAlert passes to retry
    // need a request here, as retry dereferences it.
    alert->setUserInfo(toRetry);
    alert->open(this, tagOf(kind), kind);
}

void ZRMMenuScene::showAlert(Alert kind, const std::string& titleKey, const std::string& message) {
    openAlert(ZRMAlertLayer::create(localized(titleKey), message, ZRMAlertButtonTypeOK, ZRMAlertButtonTypeNone, this),
              kind);
}

void ZRMMenuScene::showCallProblem(Alert kind, const std::string& messageKey, const CallOutcome& outcome) {
    // Maintenance offers no retry: the given kind is dropped, and the button restarts.
    if (!outcome.error && outcome.result == ZRMAPIResultType::Maintenance) return showAlertMaintenance(outcome.answer);

    const std::string message = localized(messageKey);
    openAlert(outcome.error ? ZRMAlertLayer::createAPIError(outcome.error, message, this, true)
                            : ZRMAlertLayer::createAPING(outcome.request, message, this, true),
              kind, outcome.request);
}

bool ZRMMenuScene::showCallFailure(const CallOutcome& outcome) {
    // False means that no alert was opened and the caller must go on by itself, as the stamina
    // poll does by resuming its countdown.
    if (outcome.isRefused()) return false;

    const std::string message =
        TVLLocalizedString::fillStringForKey("message_network_error", outcome.request->getErrorCode());
    if (!outcome.error) {
        showAlertMaintenance(outcome.answer);
    } else if (outcome.error->getReasonCode() == ZRMAPIErrorReason::Connection) {
        // Only a connection error takes its request along for a retry; other errors leave just the
        // restart.
        openAlert(ZRMAlertLayer::createAPIError(outcome.error, message, this, true), NoConnectionAlert,
                  outcome.request);
    } else {
        showAlert(ServerErrorAlert, "message_error", message);
    }
    return true;
}

void ZRMMenuScene::showAlertMaintenance(const Json& answer) {
    openAlert(ZRMAlertLayer::createMaintenance(answer, ZRMAlertButtonTypeTitle, this), MaintenanceAlert);
}

void ZRMMenuScene::showAlertReLogin(bool force) {
    if (!force && !ZRMDataRetainer::getInstance()->getreLogin()) return;
    showAlert(ReLoginAlert, "message_alert_date_changed", localized("message_alert_need_relogin"));
}

void ZRMMenuScene::onButtonAlert(ZRMAlertLayer* alert, int button) {
    switch (static_cast<Alert>(alert->getAlertTag())) {
    case BoxFullAfterBattleAlert:
    case BoxFullAtStageAlert: alert->hideAlertWithAnim(); return showKnifeRecommendForTBoxExtends();
    case BattleCallAlert:
    case SmithAlert:
    case ReadyAlert:
    case SaleAlert:
    case NoConnectionAlert:
        alert->hideAlertWithAnim();
        if (button != ZRMAlertButtonIndexFirst) return ZRMSceneUtil::restart();
        return retry(static_cast<ZRMAPIRequest*>(alert->getUserInfo()));
    case RoomFullAlert:
    case OnlineErrorAlert:
    case LoginBonusAlert: return alert->hideAlertWithAnim();
    // A pending login was held back by the full box, so it is asked for now.
    case BoxExtendedAlert: alert->hideAlertWithAnim(); return showAlertReLogin();
    // Cleared first, so that an unforced showAlertReLogin stays quiet until the flag is set again.
    case ReLoginAlert: ZRMDataRetainer::getInstance()->setreLogin(false); return ZRMSceneUtil::restart();
    case MaintenanceAlert:
    case ServerErrorAlert: return ZRMSceneUtil::restart();
    }
}

void ZRMMenuScene::retry(ZRMAPIRequest* request) {
    // By this way a repeated poll still passes the checks for one in flight and for a replaced
    // status.
    if (request->is(api::onStaminaRemain)) return onStaminaRemainAPI(); // a poll never has the overlay
    m_server.resend(request);
}
