// The other menu's three dialogs, and the server calls that follow them.

#include "data/ZRMDataRetainer.h"
#include "data/ZRMPresentManager.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/NotificationCentre.h"
#include "menus/other/CampaignReward.h"
#include "menus/other/ZRMOtherMenuLayer.h"
#include "tavlo/TVLPushNotification.h"

#include <optional>

namespace {

std::string nickname() {
    return ZRMStatusManager::sharedManager()->getName();
}

/// What the server should hold after the player's choice: an empty key clears it, and none leaves it alone.
std::optional<std::string> pushKeyToRegister() {
    // What is sent follows the permission stored in the retainer, so a new choice has to be
    // written there before this is asked.
    const ZRMDataRetainer* retainer = ZRMDataRetainer::getInstance();
    if (retainer->getPushPermission() == ZRMDataRetainer::PushOff) return "";

    // A permission that is neither on nor off counts as wanted only if a key is already stored.
    // With a stored key the device's key is sent again, and without one nothing is sent.
    const bool wanted = retainer->getPushPermission() == ZRMDataRetainer::PushOn || !retainer->getPushKey().empty();
    const std::string deviceKey = TVLPushNotification::getPushKey();
    // The stored key only helps to decide; the key sent is the device's own. While the device has
    // none the result is no key at all, since an empty one would clear what the server holds.
    return wanted && !deviceKey.empty() ? std::optional(deviceKey) : std::nullopt;
}

} // namespace

// Renaming

void ZRMOtherMenuLayer::onName() {
    ZRMNameLayer* dialog = ZRMNameLayer::create();
    dialog->setDelegate(this);
    dialog->setText(nickname());
    // The offset undoes the lowering of the menu, as the dialog is placed in the menu's own
    // coordinates: in a menu lowered by 30 it opens at y 30.
    dialog->setPosition({0, drop()});
    dialog->open(this, NameDialogTag);
}

// The dialog starts to close before the server has answered, so a refusal is shown as a notice on
// the menu. The name in the status manager changes only in the handler of an accepted call.
void ZRMOtherMenuLayer::onNameDecision(ZRMNameLayer* dialog) {
    const std::string name = dialog->getName();
    dialog->hideWithAnim();
    // Holds its own copy of the name, because the answer comes after this method has returned. The
    // server's form of the name wins over the typed one, which is used only if the answer has no
    // string.
    const auto adopt = [name](const Json& answer) {
        changeName(answer["nickname"].isString() ? answer["nickname"].asString() : name);
    };
    // A retry would send the same name and be refused again, so a refusal only says so, and leaves the old name.
    const auto onProblem = [this](const CallOutcome& outcome) {
        if (isNG(outcome)) showNameNGAlert();
        // True claims the problem as dealt with here; anything but a refusal is left to the server
        // caller.
        return isNG(outcome);
    };
    m_server.send(api::onZorumaNickNameChange, {{"nickname", name}}, adopt, {.overlay = false, .onProblem = onProblem});
}

void ZRMOtherMenuLayer::showNameNGAlert() {
    showNotice(ZRMAlertLayer::create(localized("message_error"), localized("message_name_refused")),
               {AlertTag, NameRefusedAlert});
}

void ZRMOtherMenuLayer::changeName(std::string name) {
    ZRMStatusManager::sharedManager()->setName(std::move(name));
    ZRMStatusManager::sharedManager()->refresh();
}

// Campaign codes

void ZRMOtherMenuLayer::onCampaign() {
    ZRMCampaignCodeEnterLayer* dialog = ZRMCampaignCodeEnterLayer::create();
    dialog->setDelegate(this);
    dialog->setPosition({0, drop()});
    dialog->open(this, CampaignDialogTag);
}

// Starts a chain of three calls: the code, the status, then the presents. The dialog stays open
// meanwhile, and is closed by whichever alert ends the chain. The refusal handler belongs to the
// first call alone, since only that one judges the code.
void ZRMOtherMenuLayer::onCampaignDecision(ZRMCampaignCodeEnterLayer* /*dialog*/, std::string code) {
    const auto onAccepted = [this](const Json& answer) {
        // The reward is read from the answer to the code and carried along by value, as the two
        // later answers are not searched for it.
        m_server.send(api::getStatus, {},
                      [this, reward = CampaignReward(answer)](const Json&) { _getPresent(reward); });
    };
    const auto onProblem = [this](const CallOutcome& outcome) {
        if (isNG(outcome)) showCampaignNGAlert();
        return isNG(outcome);
    };
    m_server.send(api::onCampaignCodeInput, {{"ccode", code}, {"nickname", nickname()}}, onAccepted,
                  {.onProblem = onProblem});
}

void ZRMOtherMenuLayer::_getPresent(const CampaignReward& reward) {
    m_server.send(api::getPresent, {}, [this, reward](const Json& answer) {
        // The manager is fetched anew after the purge, not held across it. The list has to be
        // loaded before the badge is refreshed and the listener told, as both come to the number
        // of presents.
        ZRMPresentManager::purge();
        ZRMPresentManager::sharedManager()->loadPresent(answer);
        refreshButtonBagde();
        report(ZRMOtherMenuLayerEvent::PresentsReloaded);
        showCampaignSuccessAlert(reward);
    });
}

void ZRMOtherMenuLayer::closeCampaignDialog() {
    // The dialog may be gone by the time an answer arrives, and then there is nothing to close.
    if (auto* dialog = child<ZRMCampaignCodeEnterLayer>(CampaignDialogTag)) dialog->hideWithAnim();
}

void ZRMOtherMenuLayer::showCampaignSuccessAlert(const CampaignReward& reward) {
    closeCampaignDialog();
    showNotice(ZRMAlertLayer::create(localized("message_congratulations"), reward.message()),
               {AlertTag, CampaignAcceptedAlert});
}

void ZRMOtherMenuLayer::showCampaignNGAlert() {
    closeCampaignDialog();
    showNotice(ZRMAlertLayer::create(localized("message_error"), localized("message_code_mistake")),
               {AlertTag, CampaignRefusedAlert});
}

// Push notifications

void ZRMOtherMenuLayer::_showPermitPush() {
    ZRMAlertLayer* prompt = ZRMAlertLayer::createPushPermission(this);
    prompt->setPosition({0, drop() - layout::TopBar.height}); // clear of the screen's title
    // The tag and the alert number together identify this prompt; the push key's answer looks for
    // both.
    prompt->open(this, AlertTag, PushAlert);
}

// The first button only closes the prompt. Any other leaves it open, so that its buttons can be
// redrawn once the server has taken the key, and sends nothing if there is no key to register.
void ZRMOtherMenuLayer::onButtonAlert(ZRMAlertLayer* prompt, int index) {
    if (index == ZRMAlertButtonIndexFirst) return prompt->hideAlertWithAnim();
    if (const std::optional<std::string> key = pushKeyToRegister()) _registPushKey(*key);
}

void ZRMOtherMenuLayer::_registPushKey(const std::string& key) {
    m_server.send(api::registPushKey, {{"pushkey", key}}, [this](const Json&) {
        auto* alert = child<ZRMAlertLayer>(AlertTag);
        // The refusal notices share this tag, and the prompt may have been closed during the call,
        // so the number is checked before the buttons are touched.
        if (alert && alert->getAlertTag() == PushAlert) alert->refreshPushPermitButtons();
        // Posted after each successful call, whether it registered a key or cleared it.
        NotificationCentre::post("pushcancel");
    });
}
