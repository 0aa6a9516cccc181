// What the hub shows once, on arrival: the first help, the notices, the login bonus.

#include "scenes/ZRMMenuScene.h"

#include "data/ZRMStatusManager.h"

namespace {

// Chooses the one thing that greets an arriving player: the first help, else the notices, else the
// login bonus. The ones passed over get their turn when a help book or notice page is closed. The
// bonus is copied into a LoginBonus, turned into text, and emptied in the status once shown, so
// that the later checks do not find it again.
struct LoginBonus {
    int serialDays = 0;
    int totalDays = 0;
    int knives = 0;
    std::int64_t kp = 0;
};

constexpr LoginBonus SampleBonus{.serialDays = 3, .totalDays = 5, .knives = 2, .kp = 3000};

LoginBonus todaysBonus() {
    const ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    return {status->getserialLoginDays(), status->gettotalLoginDays(),
            static_cast<int>(status->getloginBonusMagicKnifes().size()), status->getloginBonusKp()->getValue()};
}

/// The text before a count, the count, and its unit in the singular or the plural.
std::string counted(const std::string& leadKey, int count, const std::string& unitKey) {
    return localized(leadKey) + std::to_string(count) + localized(unitKey + (count == 1 ? "_singular" : "_plural"));
}

std::string describe(const LoginBonus& bonus) {
    std::string text;
    // The total is shown only along with a run of days. The sample gives 5 days in total, 3 in a
    // row, 2 knives and 3000 KP.
    if (bonus.serialDays > 0) {
        text += counted("message_totallogindays1", bonus.totalDays, "message_loginbonus_unit_day");
        text += counted("message_continuouslogindays1", bonus.serialDays, "message_loginbonus_unit_day");
    }
    if (bonus.knives > 0) {
        text += counted("message_loginbonus_magicknife1", bonus.knives, "message_loginbonus_magicknife2");
    }
    if (bonus.kp > 0) {
        text += localized("message_loginbonus_kp1") + std::to_string(bonus.kp) + localized("message_loginbonus_kp2");
    }
    return text + '\n' + localized("message_loginbonus_already_reflected");
}

} // namespace

void ZRMMenuScene::greet() {
    if (isHelpDue(ZRMHelpPlayType::First)) {
        showHelp(ZRMHelpPlayType::First);
    } else if (isNoticeShouldShow()) {
        // Not asked while the first help is due, since asking spends the answer that closing the
        // help still needs.
        showNotices();
    } else if (checkLoginBonus()) {
        showAlertLoginBonus();
    }
}

bool ZRMMenuScene::checkLoginBonus() {
    const LoginBonus bonus = todaysBonus();
    // Days alone are no bonus: 3 days in a row with 0 knives and 0 KP open no alert.
    return bonus.knives > 0 || bonus.kp > 0;
}

void ZRMMenuScene::showAlertLoginBonus(bool withSampleValues) {
    showAlert(LoginBonusAlert, "message_loginbonus_title", describe(withSampleValues ? SampleBonus : todaysBonus()));
    // Emptied only after describe has read the values for the text.
    ZRMStatusManager::sharedManager()->setloginBonusMagicKnifes({});
    ZRMStatusManager::sharedManager()->setloginBonusKp(ZRMLoginBonusKP::create(0));
}
