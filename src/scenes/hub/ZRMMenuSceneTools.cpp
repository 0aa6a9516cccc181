// The hub's part in the tool box: it makes the calls for a sale and for the smith.

#include "scenes/ZRMMenuScene.h"

#include "api/ZRMAPI.h"
#include "app/ZRMSoundUtils.h"
#include "data/ZRMSmithUtils.h"
#include "tools/box/ZRMToolsLayer.h"

// The loading cover put up here is taken down in didEndSmithSelectTool, whether the call succeeds
// or fails, so the two must stay paired.
void ZRMMenuScene::onEventToolsSmithStart(ZRMSmithData* smith) {
    const auto* box = ZRMToolManager::sharedManager();
    ZRMAPI::sharedInstance()->showLoading();
    ZRMSmithManager::sharedManager()->smithSelectTools(this, smith, box->getSmithToolFirst(),
                                                       box->getSmithToolSecond());
}

void ZRMMenuScene::didEndSmithSelectTool(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                         ZRMAPIResultType result) {
    if (result == ZRMAPIResultType::OK) {
        playSale();
        // The smith's information is brought up to date before the tool screen hears of the
        // success.
        ZRMSmithUtils::updateSmithInfo();
        // The player may have left the tool box by the time the answer comes. Then there is no
        // such screen to tell, and only the sound and the update remain.
        if (auto* screen = homeScreen<ZRMToolsLayer>()) screen->successOnSmith();
    } else {
        showCallProblem(SmithAlert, "message_armor_could_not_be_improved", {request, error, root, result});
    }
    ZRMAPI::sharedInstance()->hideLoading();
}

void ZRMMenuScene::onEventToolsSaleStart() {
    ZRMToolManager::sharedManager()->saleSelectTools(this);
}

void ZRMMenuScene::didEndSaleTool(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                  ZRMAPIResultType result) {
    // A failed sale ends here, before the sound and the notice to the screen. Unlike the smith's
    // answer, this one has no loading cover to take down.
    if (result != ZRMAPIResultType::OK) {
        return showCallProblem(SaleAlert, "message_could_not_be_sold", {request, error, root, result});
    }
    playSale();
    if (auto* screen = homeScreen<ZRMToolsLayer>()) screen->successOnSaleTool();
}

void ZRMMenuScene::playSale() {
    ZRMSoundUtils::getInstance()->playEffect_MenuSale();
}
