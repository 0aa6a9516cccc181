/*
 * Shows the splash, starts the start-up chain and holds the sending and alert code for it. After
 * the splash delay the loading overlay goes up and the maintenance call is sent, whose success
 * leads to verify. Problems that send meets become alerts through showAlert, which attaches a tag,
 * and onButtonAlert chooses the next move from that tag alone or with the button. The overlay
 * raised in prepareAccount is lowered by showAlert or toMenuScene.
 */
#include "scenes/ZRMTopScene.h"

#include "api/ZRMAPI.h"
#include "app/ZRMSceneUtil.h"
#include "data/ZRMDataRetainer.h"
#include "engine/core/Box.h"
#include "engine/core/Files.h"
#include "scenes/ZRMMenuScene.h"
#include "tavlo/TVLPlatformUtil.h"

#include <fmt/format.h>

namespace {

constexpr float SplashSeconds = 1;

/// After a restart the search paths lead to the cache alone, and that may be what needs mending.
void searchPackageToo() {
    const std::string folder = ZRMResourceManager::getInstance()->getDefinitionFactor() + '/';
    std::vector<std::string> paths = Files::searchPaths();
    // A folder that is already listed is not added twice; a new one goes last, behind the paths
    // that were there.
    if (std::ranges::find(paths, folder) != paths.end()) return;
    paths.push_back(folder);
    Files::setSearchPaths(paths);
}

std::string loadingFailed() {
    return localized("message_error_loading_game_data");
}

} // namespace

Scene* ZRMTopScene::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

ZRMTopScene::~ZRMTopScene() {
    // The managers are shared and outlive this scene. The delegate is cleared only while it is
    // still this one, so a title scene that has registered since then keeps its place.
    const auto leave = [this](auto* manager) {
        if (manager->getDelegate() == this) manager->setDelegate(nullptr);
    };
    leave(ZRMResourceManager::getInstance());
    leave(ZRMResourceManagerEnglish::getInstance());
}

bool ZRMTopScene::init() {
    setSize(windowSize());
    searchPackageToo();
    add(localizedSprite("zrm_r_startup"), SplashTag, {0, height()}, Anchor::TopLeft);
    schedule(&ZRMTopScene::prepareAccount, Timing::onceAfter(SplashSeconds));
    return true;
}

void ZRMTopScene::prepareAccount() {
    ZRMAPI::sharedInstance()->showLoading();
    getMaintenance();
}

void ZRMTopScene::getMaintenance() {
    send(api::getMaintenance, {}, [this](const Json&) { verify(); });
}

void ZRMTopScene::toMenuScene() {
    ZRMAPI::sharedInstance()->hideLoading();
    ZRMSceneUtil::changeScene(ZRMMenuScene::scene());
}

void ZRMTopScene::send(const api::Operation& operation, const api::Form& form, ServerCaller::Handler onOK,
                       ServerCaller::Handler onRefused) {
    // The order of the tests matters: a call error comes first, then an answer that is no refusal,
    // which is treated as maintenance. Only a real refusal reaches onRefused or, without one, the
    // general alert.
    const auto onProblem = [this, onRefused = std::move(onRefused)](const CallOutcome& outcome) {
        if (outcome.error) {
            showErrorAlert(outcome.error);
        } else if (!outcome.isRefused()) {
            showLoadMainte(outcome.answer);
        } else if (onRefused) {
            onRefused(outcome.answer);
        } else {
            showNGAlert(outcome.request);
        }
        return true;
    };
    // One overlay covers the whole chain, so the calls raise none of their own.
    m_server.send(operation, form, std::move(onOK), {.overlay = false, .onProblem = onProblem});
}

void ZRMTopScene::showAlert(ZRMAlertLayer* alert, ZRMTopSceneAlertTag alertTag, Tag tag) {
    alert->open(this, tag, alertTag);
    ZRMAPI::sharedInstance()->hideLoading();
}

void ZRMTopScene::showErrorAlert(const ZRMAPIError* error) {
    showAlert(ZRMAlertLayer::createAPIError(error, loadingFailed(), this, false), ZRMTopSceneAlertTagError);
}

void ZRMTopScene::showNGAlert(const ZRMAPIRequest* request) {
    showAlert(ZRMAlertLayer::createAPING(request, loadingFailed(), this, false), ZRMTopSceneAlertTagRefused);
}

void ZRMTopScene::showLoadKeyNGAlert(const ZRMAPIRequest* request) {
    // An error code of 5 gives "Error(001:5)"; a null request gives "Error(001)".
    const std::string code = request ? fmt::format("Error(001:{})", request->getErrorCode()) : "Error(001)";
    showAlert(ZRMAlertLayer::create(localized("message_error"), loadingFailed() + "\n\n" + code,
                                    ZRMAlertButtonTypeRetry, ZRMAlertButtonTypeNone, this),
              ZRMTopSceneAlertTagCannotStart);
}

void ZRMTopScene::showLoadMainte(const Json& answer) {
    showAlert(ZRMAlertLayer::createMaintenance(answer, ZRMAlertButtonTypeRetry, this), ZRMTopSceneAlertTagCannotStart);
}

void ZRMTopScene::showAppVerupAlert(const std::string& errorText, const std::string& storeAddress) {
    ZRMAlertLayer* alert = ZRMAlertLayer::create(localized("message_error"), errorText, ZRMAlertButtonTypeOK,
                                                 ZRMAlertButtonTypeNone, this);
    // The address travels with the alert because onButtonAlert receives nothing else to find it
    // by. It must be boxed as the same type that is unboxed there.
    alert->setUserInfo(Box<std::string>::create(storeAddress));
    showAlert(alert, ZRMTopSceneAlertTagUpdate);
}

void ZRMTopScene::showPermitPush() {
    // Stored as off before the question appears, so a dialog that is left unanswered does not
    // count as consent.
    ZRMDataRetainer::getInstance()->setPushPermission(ZRMDataRetainer::PushOff);
    showAlert(ZRMAlertLayer::createPushPermission(this), ZRMTopSceneAlertTagPermitPush);
}

void ZRMTopScene::onButtonAlert(ZRMAlertLayer* alert, int index) {
    switch (alert->getAlertTag()) {
    case ZRMTopSceneAlertTagError:
    case ZRMTopSceneAlertTagRefused:
    case ZRMTopSceneAlertTagCannotStart: return ZRMSceneUtil::restart();
    case ZRMTopSceneAlertTagUpdate: // it never closes: this version may not play on
        return TVLPlatformUtil::openUrl(unbox<std::string>(alert->getUserInfo()));
    case ZRMTopSceneAlertTagPermitPush:
        // Only the first button closes the question and lets the chain go on to start; any other
        // just refreshes the buttons and leaves the alert open.
        if (index != ZRMAlertButtonIndexFirst) return alert->refreshPushPermitButtons();
        alert->hideAlertWithAnim();
        return start();
    case ZRMTopSceneAlertTagResume: alert->hideAlertWithAnim(); return resumeLoad();
    case ZRMTopSceneAlertTagResumeEnglish: alert->hideAlertWithAnim(); return resumeLoadEnglish();
    }
}
