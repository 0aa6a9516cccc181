/*
 * Runs the two support calls and shows their results. Each sends a request through m_server with
 * one handler for the answer and one for problems; the latter lets a derived class put up its own
 * alert by overriding showOwnAlert.
 */
#include "menus/other/SupportView.h"

#include "api/BuildSettings.h"
#include "app/ZRMAlertLayer.h"
#include "tavlo/TVLMail.h"

void SupportView::_getContactInfo() {
    const auto onProblem = [this](const CallOutcome& outcome) {
        // Empty JSON carries no address, so _showMail falls back to the game's own mail. A refusal
        // then counts as dealt with and brings no alert; other problems go to showOwnAlert.
        if (isNG(outcome)) _showMail({});
        return outcome.isRefused() || showOwnAlert(outcome);
    };
    m_server.send(api::getContactInfo, {}, _showMail, {.onProblem = onProblem});
}

void SupportView::_showMail(const Json& answer) {
    if (const std::string address = answer["toaddress"].asString(); !address.empty()) {
        TVLMail::startMail(address, "", answer["subject"].asString(), answer["body"].asString());
    } else {
        TVLMail::startMail(BuildSettings::current().inquiryAddress, "", localized("message_inquiry_subject"), "");
    }
}

void SupportView::_getKnifeDetail() {
    const auto show = [this](const Json& answer) {
        showKnifeDetail(answer["freecount"].asInt(), answer["chargecount"].asInt());
    };
    const auto onProblem = [this](const CallOutcome& outcome) { return showOwnAlert(outcome); };
    m_server.send(api::getKnifeDetail, {}, show, {.onProblem = onProblem});
}

void SupportView::showKnifeDetail(int free, int bought) {
    showNotice(ZRMAlertLayer::createKnifeDetail(nullptr, free, bought), m_breakdown);
}

void SupportView::showNotice(ZRMAlertLayer* alert, AlertPlace place) {
    alert->setAlertTag(place.alertTag);
    alert->ask(this, place.tag);
}
