// The title scene's account steps: registration or login, the status and the push key.

#include "scenes/ZRMTopScene.h"

#include "api/ZRMAPI.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Files.h"
#include "tavlo/TVLPlatformUtil.h"
#include "tavlo/TVLPushNotification.h"

namespace {

/// No value when the key cannot be read.
std::optional<std::string> readKey(bool (*read)(std::span<char>)) {
    // The buffer starts zeroed and the string ends at the first null, so a successful read of
    // nothing gives an empty key, which start() treats differently from no value.
    std::array<char, ZRMStatusManager::LoginKeyBufferSize> buffer{};
    return read(buffer) ? std::optional<std::string>(buffer.data()) : std::nullopt;
}

/// Whether the key can be read back from its file and sent in a header line.
bool isUsableKey(std::string_view key) {
    using namespace std::string_view_literals;
    // The size must stay below the buffer's to leave room for the closing null. A line break would
    // end the header line early, and a null would cut the key short when it is read back. The sv
    // suffix is needed to keep the null in the searched set.
    return !key.empty() && key.size() < ZRMStatusManager::LoginKeyBufferSize &&
           key.find_first_of("\r\n\0"sv) == key.npos;
}

/// A request that is never sent, for an alert to name the operation by.
ZRMAPIRequest* requestOf(const api::Operation& operation) {
    return ZRMAPIRequest::create(operation, nullptr);
}

} // namespace

void ZRMTopScene::start() {
    Files::setSearchPaths({Files::writablePath(), TVLPlatformUtil::getWritableCachePath()});

    const auto key = readKey(ZRMStatusManager::getLoginKey);
    // A key that cannot be read must not lead to registration, because the new key would be saved
    // over the old one. Only a key that reads as empty means a new player.
    if (!key) return showLoadKeyNGAlert(nullptr);
    if (key->empty()) return registName();
    ZRMStatusManager::saveLoginKey(*key); // for the backup, should it be missing
    login();
}

void ZRMTopScene::registName() {
    // The loading cover has to go while the player types a name; onNameDecision puts it back
    // before the request.
    ZRMAPI::sharedInstance()->hideLoading();
    ZRMNameLayer* dialog = ZRMNameLayer::create(centre());
    dialog->setDelegate(this);
    dialog->open(this, NameTag);
}

void ZRMTopScene::onNameDecision(ZRMNameLayer* dialog) {
    dialog->hideWithAnim();
    ZRMAPI::sharedInstance()->showLoading();
    regist(dialog->getName());
}

void ZRMTopScene::regist(const std::string& nickname) {
    send(api::regist, {{"nickname", nickname}}, [this](const Json& answer) { registComp(answer); });
}

void ZRMTopScene::registComp(const Json& answer) {
    const std::string key = answer["key"].asString();
    // An unusable key is turned down before anything is written, so the stored key is untouched.
    if (!isUsableKey(key)) return showNGAlert(requestOf(api::regist));
    if (ZRMStatusManager::saveLoginKey(key)) return login();

    // Whatever the failed save left behind is removed, so that the next start does not take it for
    // a key.
    ZRMStatusManager::removeLoginKey();
    showLoadKeyNGAlert(requestOf(api::regist));
}

void ZRMTopScene::login() {
    // The key is read from storage again instead of being passed in, so the path from start() and
    // the one from registComp() both send what was really saved.
    const auto key = readKey(ZRMStatusManager::getLoginKey);
    if (!key) return showLoadKeyNGAlert(nullptr);
    send(
        api::login, {{"key", *key}, {"lang", TVLLocalizedString::getDefaultLanguage()}},
        [this](const Json& answer) { loginComp(answer); }, [this](const Json& answer) { loginRefused(answer); });
}

void ZRMTopScene::loginComp(const Json& answer) {
    ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    status->setloginBonusKp(ZRMLoginBonusKP::create(answer["KP"].asInt64()));
    status->setloginBonusMagicKnifes(ZRMMagicKnife::createArray(answer["Knife"].asInt()));
    status->setserialLoginDays(answer["SerialLoginDays"].asInt());
    status->settotalLoginDays(answer["TotalLoginDays"].asInt());
    getStatus();
}

void ZRMTopScene::loginRefused(const Json& answer) {
    const std::string error = answer["error"].asString();
    const std::string storeAddress = answer["url"].asString();
    // Only an answer with both a message and a store address asks for an app update. Any other
    // refusal leads to a second try with the backup key.
    if (!error.empty() && !storeAddress.empty()) return showAppVerupAlert(error, storeAddress);
    loginBack();
}

// Repeats the login with the backup key. No handler for a refusal is passed this time, so a second
// refusal does not return to loginRefused and start the same round again.
void ZRMTopScene::loginBack() {
    const auto key = readKey(ZRMStatusManager::getLoginBackKey);
    if (!key) return showLoadKeyNGAlert(requestOf(api::login));
    send(api::login, {{"key", *key}}, [this, key](const Json&) { loginBackComp(*key); });
}

// The backup key has just been accepted, so it becomes the main key, and the next start logs in
// with it directly. The login bonus and the day counts are not read on this path.
void ZRMTopScene::loginBackComp(const std::string& backupKey) {
    ZRMStatusManager::saveLoginKey(backupKey);
    getStatus();
}

void ZRMTopScene::getStatus() {
    send(api::getStatus, {}, [this](const Json& answer) { getStatusComp(answer); });
}

void ZRMTopScene::getStatusComp(const Json& answer) {
    ZRMStatusManager::sharedManager()->loadStatus(answer);
    const std::string pushKey = TVLPushNotification::getPushKey();
    // Without a push key there is nothing to register, and loading goes on at once. Otherwise it
    // waits for the answer to registPushKey.
    if (pushKey.empty()) return loadData();
    registPushKey(pushKey);
}

void ZRMTopScene::registPushKey(const std::string& pushKey) {
    send(api::registPushKey, {{"pushkey", pushKey}}, [this](const Json&) { loadData(); });
}
