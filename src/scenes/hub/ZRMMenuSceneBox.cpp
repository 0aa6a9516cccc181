// A tool box that is over its size keeps the player from battles, until tools are sold or the box is extended.

#include "scenes/ZRMMenuScene.h"

#include "data/ZRMStatusManager.h"

namespace {

/// The box's size between the two halves of a message, whose keys end in 1 and 2.
std::string aroundBoxSize(const std::string& key) {
    return localized(key + '1') + std::to_string(ZRMStatusManager::sharedManager()->gettoolmax()) +
           localized(key + '2');
}

} // namespace

bool ZRMMenuScene::checkToolBox(Alert kind) {
    if (ZRMStatusManager::ableToGoBattle()) return true;
    showAlert(kind, "message_alert_warning",
              aroundBoxSize(kind == BoxFullAfterBattleAlert ? "message_alert_toolnum" : "message_alert_toolbox_full"));
    return false;
}

void ZRMMenuScene::showKnifeRecommendForTBoxExtends() {
    listenTo(ZRMKnifeRecommendLayerForTBox::create())->open(this, BoxPromptTag);
}

void ZRMMenuScene::onEventKnifeRecommend(ZRMKnifeRecommendLayerForTBox* prompt, ZRMKnifeRecommendEventType event) {
    prompt->closeWithAnim();
    switch (event) {
    case ZRMKnifeRecommendEventType::Close: return showAlertReLogin();
    case ZRMKnifeRecommendEventType::ToolBox:
        ZRMMenuManager::sharedManager()->setNowMenuType(ZRMMenuTypeTools);
        return changeMainLayerStart();
    case ZRMKnifeRecommendEventType::Extend: return onToolExtend();
    }
}

// Each extension is named, so that a retry after a lost answer is not paid and delivered a second time.
void ZRMMenuScene::onToolExtend() {
    send(api::onToolExtend, &ZRMMenuScene::onToolExtendComp, {{"extendid", api::newCallName()}});
}

void ZRMMenuScene::onToolExtendComp(const Json& /*answer*/) {
    send(api::getStatus, &ZRMMenuScene::getStatusComp);
}

void ZRMMenuScene::getStatusComp(const Json& answer) {
    ZRMStatusManager::sharedManager()->loadStatus(answer);
    showToolBoxExtendCompAlert();
    onMenuStatusUpdate();
}

void ZRMMenuScene::send(const api::Operation& operation, void (ZRMMenuScene::*onOK)(const Json&),
                        const api::Form& form) {
    m_server.send(operation, form, std::bind_front(onOK, this),
                  {.onProblem = std::bind_front(&ZRMMenuScene::showCallFailure, this)});
}

void ZRMMenuScene::showToolBoxExtendCompAlert() {
    showAlert(BoxExtendedAlert, "message_alert_complete", aroundBoxSize("message_toolbox_extend"));
}
