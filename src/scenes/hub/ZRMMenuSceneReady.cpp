// The hub's part in the battle preparation: the slots are saved when that screen is left.

#include "scenes/ZRMMenuScene.h"

void ZRMMenuScene::didEndReadyTool(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                   ZRMAPIResultType result) {
    if (result == ZRMAPIResultType::OK) return successOnReadyEnd();
    showCallProblem(ReadyAlert, "message_could_not_be_improved", {request, error, root, result});
}

void ZRMMenuScene::successOnReadyEnd() {
    ZRMToolManager::sharedManager()->setReadyToolsPrev();
}
