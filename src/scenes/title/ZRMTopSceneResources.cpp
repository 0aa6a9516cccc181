// The title scene's side of the resource update: the main set and then, unless the game is in Japanese, the English.

#include "scenes/ZRMTopScene.h"

#include "scenes/title/ProgressWindow.h"

namespace {

constexpr float BusyRetrySeconds = 1;

} // namespace

// Starts the check of the main resource set under the manager's lock. While the lock cannot be
// had, the method calls itself again after a second, and nothing is shown as an error.
void ZRMTopScene::verify() {
    ZRMResourceManager* manager = ZRMResourceManager::getInstance();
    if (!manager->lockStart()) return after(BusyRetrySeconds, [this] { verify(); });
    // The delegate is set before the check starts, so that no report of it is missed.
    manager->setDelegate(this);
    manager->verify();
}

void ZRMTopScene::resourceManagerDidCopy(ZRMResourceManager* manager) {
    showProgress("message_data_preparation", manager->getCopyNumCurrent(), manager->getCopyNum());
}

void ZRMTopScene::resourceManagerDidLoad(ZRMResourceManager* manager) {
    showProgress("message_update_downloading", manager->getLoadNumCurrent(), manager->getLoadNum());
}

// The lock taken in verify() is given back first, and failing to do so counts as an error. In
// English the second set follows, and start() has to wait for it; otherwise the resources are
// complete.
void ZRMTopScene::resourceManagerDidEndVerify(ZRMResourceManager* manager) {
    if (!manager->lockEnd()) return showError();
    if (!TVLLocalizedString::isLanguageEnglish()) return didEndResources();
    English::getInstance()->setDelegate(this);
    English::getInstance()->verify();
}

void ZRMTopScene::resourceManagerDidEndVerifyError(ZRMResourceManager* manager) {
    // The result is ignored here, since the error is shown in either case.
    manager->lockEnd();
    showError();
}

void ZRMTopScene::resourceManagerEnglishDidCopy(English* manager) {
    showProgress("message_update_downloading_english", manager->getCopyNumCurrent(), manager->getCopyNum());
}

void ZRMTopScene::resourceManagerEnglishDidLoad(English* manager) {
    showProgress("message_update_downloading_english", manager->getLoadNumCurrent(), manager->getLoadNum());
}

void ZRMTopScene::resourceManagerEnglishDidEndVerify(English* manager) {
    if (!manager->lockEnd()) return showError();
    didEndResources();
}

void ZRMTopScene::resourceManagerEnglishDidEndVerifyError(English* manager) {
    manager->lockEnd();
    showError();
}

// Both sets end here when they succeed. The progress window is closed before start() begins the
// account steps.
void ZRMTopScene::didEndResources() {
    hideWindow(ProgressTag);
    start();
}

void ZRMTopScene::showProgress(const std::string& titleKey, int done, int total) {
    // The window is created at the first report and found by its tag afterwards, so copying,
    // downloading and the English set share one window.
    auto* window = child<ProgressWindow>(ProgressTag);
    if (!window) window = add(ProgressWindow::create(), ProgressTag);
    window->updateProgress(localized(titleKey), done, total);
}

// Replaces the progress window with an alert that offers only a retry. This scene is the alert's
// delegate, and alertTag tells it which case is answered.
void ZRMTopScene::showResourceAlert(const std::string& message, ZRMTopSceneAlertTag alertTag) {
    hideWindow(ProgressTag);
    showAlert(ZRMAlertLayer::create(localized("message_error"), message, ZRMAlertButtonTypeRetry,
                                    ZRMAlertButtonTypeNone, this),
              alertTag, ResourceAlertTag);
}

void ZRMTopScene::showError() {
    showResourceAlert(localized("message_resource_error"), ZRMTopSceneAlertTagError);
}

void ZRMTopScene::showErrorForResume() {
    showResourceAlert(localized("message_resource_resume"), ZRMTopSceneAlertTagResume);
}

// The text is the same as for the main set; only the alert's tag tells the two apart.
void ZRMTopScene::showErrorForResumeEnglish() {
    showResourceAlert(localized("message_resource_resume"), ZRMTopSceneAlertTagResumeEnglish);
}
