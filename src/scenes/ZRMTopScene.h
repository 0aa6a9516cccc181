#pragma once

#include "api/ZRMResourceManager.h"
#include "api/ZRMResourceManagerEnglish.h"
#include "app/ZRMAlertLayer.h"
#include "app/ui/ServerCaller.h"
#include "engine/scene/Scene.h"
#include "scenes/ZRMNameLayer.h"

enum ZRMTopSceneAlertTag {
    ZRMTopSceneAlertTagError = 1,
    ZRMTopSceneAlertTagRefused = 2,
    /// Maintenance, or a login key that cannot be read or stored.
    ZRMTopSceneAlertTagCannotStart = 3,
    ZRMTopSceneAlertTagUpdate = 5,
    ZRMTopSceneAlertTagPermitPush = 6,
    ZRMTopSceneAlertTagResume = 7,
    ZRMTopSceneAlertTagResumeEnglish = 8,
};

/// The title scene, where every launch and every restart begins. Over the splash picture it runs the start-up chain,
/// one step at a time: maintenance check, resource update, registration or login, the game's data, an unconfirmed
/// purchase, and then the hub. Any failure ends in an alert that starts all over; only a download is resumed.
class ZRMTopScene : public ScreenView,
                    public ZRMAlertLayerDelegate,
                    public ZRMNameLayerDelegate,
                    public ZRMResourceManagerDelegate,
                    public ZRMResourceManagerEnglishDelegate {
public:
    static Scene* scene();
    static ZRMTopScene* create() { return make<ZRMTopScene>(); }
    ~ZRMTopScene() override;
    bool init() override;

    /// Asks whether notifications are welcome, and then goes on to the account. The chain itself never asks.
    void showPermitPush();

private:
    enum Tag { SplashTag = 1, NameTag, AlertTag, ResourceAlertTag = 5, ProgressTag = 1001 };

    // The chain's frame and its alerts: ZRMTopScene.cpp

    void prepareAccount();
    void getMaintenance();
    void toMenuScene();
    /// Sends a call of the chain. A refusal shows its alert unless `onRefused` takes it.
    void send(const api::Operation& operation, const api::Form& form, ServerCaller::Handler onOK,
              ServerCaller::Handler onRefused = {});

    void showAlert(ZRMAlertLayer* alert, ZRMTopSceneAlertTag alertTag, Tag tag = AlertTag);
    void showErrorAlert(const ZRMAPIError* error);
    void showNGAlert(const ZRMAPIRequest* request);
    /// The request, which may be null, only lends its id to the message.
    void showLoadKeyNGAlert(const ZRMAPIRequest* request);
    void showLoadMainte(const Json& answer);
    void showAppVerupAlert(const std::string& errorText, const std::string& storeAddress);
    void onButtonAlert(ZRMAlertLayer* alert, int index) override;

    // The resource update: title/ZRMTopSceneResources.cpp

    void verify();
    void showProgress(const std::string& titleKey, int done, int total);
    void hideWindow(Tag tag) { removeChildByTag(tag); }
    void showResourceAlert(const std::string& message, ZRMTopSceneAlertTag alertTag);
    void showError();
    void showErrorForResume();
    void showErrorForResumeEnglish();
    static void resumeLoad() { ZRMResourceManager::getInstance()->resumeLoad(); }
    static void resumeLoadEnglish() { ZRMResourceManagerEnglish::getInstance()->resumeLoad(); }
    void didEndResources();

    void resourceManagerWillStartCopy(ZRMResourceManager* manager) override { resourceManagerDidCopy(manager); }
    void resourceManagerDidCopy(ZRMResourceManager* manager) override;
    void resourceManagerWillStartLoad(ZRMResourceManager* manager) override { resourceManagerDidLoad(manager); }
    void resourceManagerDidLoad(ZRMResourceManager* manager) override;
    void resourceManagerDidLoadError(ZRMResourceManager*) override { showErrorForResume(); }
    void resourceManagerDidEndVerify(ZRMResourceManager* manager) override;
    void resourceManagerDidEndVerifyError(ZRMResourceManager* manager) override;

    using English = ZRMResourceManagerEnglish;
    void resourceManagerEnglishWillStartCopy(English* manager) override { resourceManagerEnglishDidCopy(manager); }
    void resourceManagerEnglishDidCopy(English* manager) override;
    void resourceManagerEnglishWillStartLoad(English* manager) override { resourceManagerEnglishDidLoad(manager); }
    void resourceManagerEnglishDidLoad(English* manager) override;
    void resourceManagerEnglishDidLoadError(English*) override { showErrorForResumeEnglish(); }
    void resourceManagerEnglishDidEndVerify(English* manager) override;
    void resourceManagerEnglishDidEndVerifyError(English* manager) override;

    // The account: title/ZRMTopSceneAccount.cpp

    void start();
    void registName();
    void onNameDecision(ZRMNameLayer* dialog) override;
    void regist(const std::string& nickname);
    void registComp(const Json& answer);
    void login();
    void loginComp(const Json& answer);
    void loginRefused(const Json& answer);
    void loginBack();
    void loginBackComp(const std::string& backupKey);
    void getStatus();
    void getStatusComp(const Json& answer);
    void registPushKey(const std::string& pushKey);

    // The game's data: title/ZRMTopSceneData.cpp

    /// Runs the data steps from this one on.
    void loadData(std::size_t step = 0);
    void checkPurchase();
    void onChargingSelection(const std::string& receipt, const std::string& data, const std::string& signature);
    void onChargingSelectionComp(const Json& answer);

    ServerCaller m_server{this, {.tag = AlertTag}};
};
