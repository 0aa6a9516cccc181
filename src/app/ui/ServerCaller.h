#pragma once

#include "api/ZRMAPIError.h"
#include "api/ZRMAPIRequest.h"
#include "api/ZRMAPIResultType.h"
#include "engine/scene/Node.h"

#include <functional>

/// How a call ended. A failed one has an error and no answer; every other has an answer.
struct CallOutcome {
    ZRMAPIRequest* request = nullptr;
    ZRMAPIError* error = nullptr;
    Json answer;
    ZRMAPIResultType result = ZRMAPIResultType::Failed;

    /// "NG", or a status that the game does not know.
    bool isRefused() const { return result == ZRMAPIResultType::Refused; }
};

/// How a call differs from the usual one.
struct CallOptions {
    /// A call that is sent again from an alert always has the overlay.
    bool overlay = true;
    /// Asked first about every outcome but "OK". True means that it has dealt with it, and no alert is shown.
    std::function<bool(const CallOutcome&)> onProblem;
};

/// What a screen's alerts of failed calls look like.
struct CallAlerts {
    /// The tag and z-order that they get in the screen.
    int tag = 0;
    /// What could not be done.
    std::string messageKey = "message_error_loading_game_data";
    /// Whether they offer the way back to the title scene, which is then also all that a maintenance notice offers.
    bool offerTitle = false;
};

/// A screen's line to the game server, held as a member. It sends a call under the loading overlay and runs the
/// handler when the answer is "OK". Anything else lowers the overlay and shows an alert, whose retry button sends the
/// same request again and carries on from there.
///
/// A call made from a handler goes on under the same overlay. The screen is kept alive until its answer has come, so
/// handlers may capture `this`.
class ServerCaller {
public:
    using Handler = std::function<void(const Json& answer)>;
    enum AlertTag { ErrorAlert = 1, RefusalAlert, MaintenanceAlert };

    ServerCaller(Node* screen, CallAlerts alerts) : m_screen(screen), m_alerts(std::move(alerts)) {}
    ServerCaller(const ServerCaller&) = delete;
    ServerCaller& operator=(const ServerCaller&) = delete;

    void send(const api::Operation& operation, const api::Form& form, Handler onOK, CallOptions options = {});
    /// Sends a request again, under the overlay: one of this caller's or one that a manager made.
    void resend(ZRMAPIRequest* request);

    /// Fetches the player's status into its manager, whose listeners stay registered, and goes on with `then`.
    void reloadStatus(std::function<void()> then, const CallOptions& options = {});
    /// The same for the status and then the tool box.
    void reloadStatusAndTools(std::function<void()> then, const CallOptions& options = {});

    /// From a handler: leaves the overlay up, for the screen to lower with `ZRMAPI::hideLoading`.
    void keepOverlay() { m_holdsOverlay = false; }
    /// From now on the alerts offer the way back to the title scene.
    void offerTitle() { m_alerts.offerTitle = true; }

    /// The alert for an outcome other than "OK", also of a call that a manager made. The overlay is left as it is.
    void showProblem(const CallOutcome& outcome) { showProblem(outcome, m_alerts.messageKey); }
    void showProblem(const CallOutcome& outcome, const std::string& messageKey);

private:
    class Call;

    void start(Call& call, ZRMAPIRequest* request, bool underOverlay);
    void showMaintenance(const Json& answer);
    void lowerOverlayIfDone();

    Node* m_screen;
    CallAlerts m_alerts;
    int m_callsUnderOverlay = 0;
    bool m_holdsOverlay = false;
};
