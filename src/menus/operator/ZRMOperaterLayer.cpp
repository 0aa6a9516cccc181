/*
 * Connects the operator menu to the pages of PagedScreen and tells the delegate of web page and
 * present events. Menu choices arrive in onMenuSelected and turn into a web page, the present box
 * or an inquiry. Problems with server calls come to showOwnAlert, which picks a notice without a
 * retry for refusals and errors.
 */
#include "menus/operator/ZRMOperaterLayer.h"

#include "api/BuildSettings.h"
#include "app/ZRMAlertLayer.h"
#include "tavlo/TVLDialog.h"

#include <fmt/format.h>

namespace {

std::string notLoadedMessage() {
    return localized("message_error_loading_game_data");
}

} // namespace

TVLView* ZRMOperaterLayer::createMenu() {
    ZRMOperaterMenuLayer* menu = ZRMOperaterMenuLayer::create();
    menu->setDelegate(this);
    return menu;
}

void ZRMOperaterLayer::onMenuSelected(ZRMOperaterMenuTypeTag entry) {
    switch (entry) {
    case ZRMOperaterMenuTypeTag::Recommend:
        // Reported first, so that the listener hears of the page before it covers the screen.
        report(ZRMOperaterLayerEvent::WebPageWillOpen);
        return _showWebView(BuildSettings::current().operatorPageUrl);
    case ZRMOperaterMenuTypeTag::Present: return showPresentBox();
    case ZRMOperaterMenuTypeTag::Inquiry: return _getContactInfo();
    // The menu handles this entry itself and does not pass it on.
    case ZRMOperaterMenuTypeTag::KnifeDetail: return;
    }
}

void ZRMOperaterLayer::onWebMessage(WebView* /*view*/, const std::string& /*message*/) {
    TVLDialog* dialog = TVLDialog::sharedDialog();
    // The dialog is shared, so a delegate set by an earlier user is cleared and does not hear this
    // button.
    dialog->setDelegate(nullptr);
    dialog->show1Button(0, "Callback", "Message From JS", "OK", true);
    destroyWebView();
}

void ZRMOperaterLayer::report(ZRMOperaterLayerEvent event) {
    if (m_delegate) m_delegate->onEventOperaterLayer(this, event);
}

// Alerts

bool ZRMOperaterLayer::showOwnAlert(const CallOutcome& outcome) {
    // False, for an outcome that is neither refused nor an error, leaves the alert to the caller.
    if (outcome.isRefused()) showNGAlert(outcome.request);
    if (outcome.error) {
        showNotice(ZRMAlertLayer::createAPIError(outcome.error, notLoadedMessage(), nullptr, false),
                   {AlertTag, ServerCaller::ErrorAlert});
    }
    return outcome.isRefused() || outcome.error; // the usual maintenance notice only closes anyway
}

void ZRMOperaterLayer::showNGAlert(const ZRMAPIRequest* request) {
    showNotice(ZRMAlertLayer::createAPING(request, notLoadedMessage(), nullptr, false),
               {AlertTag, ServerCaller::RefusalAlert});
}

void ZRMOperaterLayer::showLoginKeyAlert(const ZRMAPIRequest* request) {
    // An error code of 12 gives "Error(001:12)"; a null request gives "Error(001)".
    const std::string code = request ? fmt::format("Error(001:{})", request->getErrorCode()) : "Error(001)";
    showNotice(
        ZRMAlertLayer::create(localized("message_error"), notLoadedMessage() + "\n\n" + code, ZRMAlertButtonTypeRetry),
        {AlertTag, ServerCaller::MaintenanceAlert});
}
