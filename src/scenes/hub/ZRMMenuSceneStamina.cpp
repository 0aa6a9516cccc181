// The hub counts down to the next stamina point, and then asks the server for it until it is granted.

#include "scenes/ZRMMenuScene.h"

#include "data/ZRMDataRetainer.h"
#include "data/rules/Saturate.h"
#include "engine/core/Clock.h"
#include "scenes/hub/ZRMMenuStatusLayer.h"
#include "tavlo/TVLPushNotification.h"

namespace {

constexpr Timing EverySecond = Timing::every(1);
constexpr Timing NotificationRefresh = Timing::every(10);
constexpr int SecondsPerPoint = 180;
constexpr int StaminaFullNotification = 0;

ZRMStatusManager* status() {
    return ZRMStatusManager::sharedManager();
}

bool isStaminaFull() {
    return status()->getstamina() >= status()->getstaminaMax();
}

} // namespace

/// The hub stays in sight through the fade to the title, but the status that it counts down goes at once.
bool ZRMMenuScene::hasRestarted() const {
    return m_status != status();
}

void ZRMMenuScene::updateStamina() {
    m_countdownStart = 0; // the status is fresh: the time since the last step is in it already
    updateRemainTime();
}

void ZRMMenuScene::updateRemainTime() {
    if (hasRestarted()) return;
    countdownRemainTime();
    const int remain = std::max(status()->gettimeRemain(), 0);
    statusBar()->displayStamina(status()->getstamina(), remain / 60, remain % 60);

    if (isStaminaFull()) {
        unschedule(&ZRMMenuScene::updateRemainTime);
    } else if (remain == 0) {
        unschedule(&ZRMMenuScene::updateRemainTime);
        m_staminaPollCount = 0;
        onStaminaRemainAPI();
    } else {
        unschedule(&ZRMMenuScene::onStaminaRemainAPI);
        schedule(&ZRMMenuScene::updateRemainTime, EverySecond);
    }
}

/// By the wall clock, so that late ticks and time in the background count too.
void ZRMMenuScene::countdownRemainTime() {
    const std::time_t elapsed = m_countdownStart == 0 ? 0 : Clock::now() - m_countdownStart;
    setRemain(rules::saturate(status()->gettimeRemain() - elapsed));
}

void ZRMMenuScene::setRemain(int seconds) {
    status()->settimeRemain(seconds);
    m_countdownStart = Clock::now();
}

void ZRMMenuScene::onStaminaRemainAPI() {
    if (!m_staminaPollInFlight && !hasRestarted()) onStaminaRemain();
}

void ZRMMenuScene::onStaminaRemain() {
    m_staminaPollInFlight = true;
    // By the time of an answer the player may have left, and the status be another's business.
    const auto answered = [this] {
        m_staminaPollInFlight = false;
        return parent() && !hasRestarted();
    };
    const auto onOK = [this, answered](const Json& answer) {
        if (answered()) onStaminaRemainComp(answer);
    };
    const auto onProblem = [this, answered](const CallOutcome& outcome) {
        unschedule(&ZRMMenuScene::onStaminaRemainAPI);
        if (answered() && !showCallFailure(outcome)) schedule(&ZRMMenuScene::updateRemainTime, EverySecond);
        return true;
    };
    m_server.send(api::onStaminaRemain, {}, onOK, {.overlay = false, .onProblem = onProblem});
}

void ZRMMenuScene::onStaminaRemainComp(const Json& answer) {
    const int maximum = answer["staminamax"].asInt();
    if (answer["result"].asInt() != 0) {
        status()->setstamina(answer["stamina"].asInt());
        status()->setstaminaMax(maximum);
        setRemain(answer["remain"].asInt());
    } else if (++m_staminaPollCount > maximum) {
        incrementRemainStamina();
        setRemain(isStaminaFull() ? 0 : SecondsPerPoint);
    } else {
        return schedule(&ZRMMenuScene::onStaminaRemainAPI, EverySecond);
    }
    unschedule(&ZRMMenuScene::onStaminaRemainAPI);
    updateStamina();
}

void ZRMMenuScene::incrementRemainStamina() {
    if (!isStaminaFull()) status()->setstamina(status()->getstamina() + 1);
}

void ZRMMenuScene::applyNotificationPermitChange() {
    if (ZRMDataRetainer::getInstance()->getPushPermission() == ZRMDataRetainer::PushOn) {
        updateLocalNotification(StaminaFullNotification);
        schedule(&ZRMMenuScene::scheduleLocalNotificationForNoticeStaminaFull, NotificationRefresh);
    } else {
        unschedule(&ZRMMenuScene::scheduleLocalNotificationForNoticeStaminaFull);
        TVLPushNotification::cancel(StaminaFullNotification);
    }
}

void ZRMMenuScene::scheduleLocalNotificationForNoticeStaminaFull() {
    if (!hasRestarted()) updateLocalNotification(StaminaFullNotification);
}

void ZRMMenuScene::updateLocalNotification(int id) {
    TVLPushNotification::cancel(id);
    if (isStaminaFull() || status()->gettimeRemain() <= 0) return;

    const std::int64_t laterPoints = std::int64_t{status()->getstaminaMax()} - status()->getstamina() - 1;
    TVLPushNotification::show(localized("message_stamina_full_notification"),
                              rules::saturate(laterPoints * SecondsPerPoint + status()->gettimeRemain()), id);
}
