/*
 * Sends requests for a screen and leads each answer to its handler or to an alert. Every send
 * wraps the handler in a listener, raises the overlay if wanted and passes the request on; the
 * listener later takes the answer. A count of calls under way and a flag for having raised the
 * overlay decide together when it comes down. Retrying uses the same request and listener, so the
 * handler must stay usable after it has been kept for a first try.
 */
#include "app/ui/ServerCaller.h"

#include "api/ZRMAPI.h"
#include "api/ZRMAPIResultDelegate.h"
#include "app/ZRMAlertLayer.h"
#include "app/ZRMSceneUtil.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"

/// The listener of one request, which owns it. It holds the screen only while the request is on its way: afterwards the
/// screen's alert may hold the request, and the three would never be freed.
class ServerCaller::Call : public Object, public ZRMAPIResultDelegate {
public:
    Call(ServerCaller& caller, Handler onOK, CallOptions options)
        : m_caller(caller), m_onOK(std::move(onOK)), m_options(std::move(options)) {}

    // Runs for every sending, so a retry holds the screen and is counted anew, even if the first
    // try had no overlay.
    void depart(bool underOverlay) {
        m_screenInWait = m_caller.m_screen;
        m_underOverlay = underOverlay;
        if (underOverlay) ++m_caller.m_callsUnderOverlay;
    }

private:
    void apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result) override {
        // Kept in a local until the end: a handler may remove the screen, and the caller, a member
        // of that screen, is still used below.
        const Ref<Node> screen = std::move(m_screenInWait);
        // Counted down before the handler runs. If that sends another call, the count goes from 1
        // to 0 and back to 1, so the overlay stays up without a flicker until the second answer.
        if (m_underOverlay) --m_caller.m_callsUnderOverlay;

        const CallOutcome outcome{request, error, root, result};
        if (result == ZRMAPIResultType::OK) {
            if (m_onOK) m_onOK(root);
        } else if (!m_options.onProblem || !m_options.onProblem(outcome)) {
            // Reached when there is no `onProblem` or when it returns false.
            m_caller.showProblem(outcome);
        }
        m_caller.lowerOverlayIfDone();
    }

    ServerCaller& m_caller;
    Handler m_onOK;
    CallOptions m_options;
    Ref<Node> m_screenInWait;
    bool m_underOverlay = false;
};

void ServerCaller::send(const api::Operation& operation, const api::Form& form, Handler onOK, CallOptions options) {
    // Read now, because the options are moved away on the next line.
    const bool underOverlay = options.overlay;
    Call* call = make<Call>(*this, std::move(onOK), std::move(options));
    start(*call, ZRMAPIRequest::create(operation, call, form), underOverlay);
}

void ServerCaller::resend(ZRMAPIRequest* request) {
    // A request with another listener is sent below without being counted, so this caller does not
    // lower the overlay for it.
    if (auto* call = dynamic_cast<Call*>(request->getDelegate())) return start(*call, request, true);
    ZRMAPI::sharedInstance()->showLoading();
    ZRMAPI::sharedInstance()->send(request);
}

void ServerCaller::start(Call& call, ZRMAPIRequest* request, bool underOverlay) {
    // The flag keeps several calls at once from raising the overlay more than once.
    if (underOverlay && !std::exchange(m_holdsOverlay, true)) ZRMAPI::sharedInstance()->showLoading();
    // Comes before sending, so that the screen is held and the call counted by the time an answer
    // can arrive.
    call.depart(underOverlay);
    ZRMAPI::sharedInstance()->send(request);
}

void ServerCaller::lowerOverlayIfDone() {
    // The flag is cleared only once no call is left. After `keepOverlay` it is already false, and
    // the overlay stays up.
    if (m_callsUnderOverlay == 0 && std::exchange(m_holdsOverlay, false)) ZRMAPI::sharedInstance()->hideLoading();
}

void ServerCaller::reloadStatus(std::function<void()> then, const CallOptions& options) {
    const auto load = [then = std::move(then)](const Json& answer) {
        ZRMStatusManager::sharedManager()->reloadStatus(answer);
        if (then) then();
    };
    send(api::getStatus, {}, load, options);
}

void ServerCaller::reloadStatusAndTools(std::function<void()> then, const CallOptions& options) {
    const auto load = [then = std::move(then)](const Json& answer) {
        ZRMToolManager::sharedManager()->loadSelfData(answer);
        ZRMToolManager::sharedManager()->setReadyToolsPrev();
        if (then) then();
    };
    // The tools are asked for only after the status has loaded, from its handler and so under the
    // same overlay. The options are copied, since the caller's may be gone by then.
    reloadStatus([this, load, options] { send(api::getZorumaTool, {}, load, options); }, options);
}

void ServerCaller::showProblem(const CallOutcome& outcome, const std::string& messageKey) {
    // An error takes precedence over the maintenance result and gets the ordinary alert.
    if (!outcome.error && outcome.result == ZRMAPIResultType::Maintenance) return showMaintenance(outcome.answer);

    const std::string message = localized(messageKey);
    ZRMAlertLayer* alert = outcome.error
                               ? ZRMAlertLayer::createAPIError(outcome.error, message, nullptr, m_alerts.offerTitle)
                               : ZRMAlertLayer::createAPING(outcome.request, message, nullptr, m_alerts.offerTitle);
    alert->setAlertTag(outcome.error ? ErrorAlert : RefusalAlert);
    alert->setUserInfo(outcome.request);
    // The alert holds the request, so that it is still there to be sent again. The first button
    // retries; any other restarts the game.
    alert->ask(m_screen, m_alerts.tag, [this, request = Ref(outcome.request)](int button) {
        if (button == ZRMAlertButtonIndexFirst) {
            resend(request);
        } else {
            ZRMSceneUtil::restart();
        }
    });
}

void ServerCaller::showMaintenance(const Json& answer) {
    // Read once, so that the button shown and what it does agree even if `offerTitle` is called
    // while the notice is up.
    const bool restarts = m_alerts.offerTitle;
    ZRMAlertLayer* alert =
        ZRMAlertLayer::createMaintenance(answer, restarts ? ZRMAlertButtonTypeTitle : ZRMAlertButtonTypeRetry, nullptr);
    alert->setAlertTag(MaintenanceAlert);
    alert->ask(m_screen, m_alerts.tag, [restarts](int /*button*/) {
        if (restarts) ZRMSceneUtil::restart();
    });
}
