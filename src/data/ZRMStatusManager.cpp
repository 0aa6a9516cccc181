/*
 * Takes the player's status out of the server's JSON and passes changes on to listeners. The
 * loaders are nested: loadStatus calls loadStanding, which calls loadProgress, so a caller with a
 * smaller answer enters further in and leaves the other fields as they are. loadStatus also writes
 * the relogin flag and the push key into ZRMDataRetainer. Listeners sit in holder objects, which
 * lets one cancel itself or another in the middle of a round.
 */
#include "data/ZRMStatusManager.h"

#include "data/ZRMDataRetainer.h"
#include "data/ZRMToolManager.h"
#include "data/rules/Saturate.h"
#include "engine/core/Singleton.h"

/// One registration of a listener. Cancelling empties it, so that a round of calls already under way skips it.
class ZRMStatusManagerDelegateObj : public Object {
public:
    explicit ZRMStatusManagerDelegateObj(ZRMStatusManagerDelegate* registered) : listener(registered) {}

    ZRMStatusManagerDelegate* listener;
};

ZRMStatusManager* ZRMStatusManager::sharedManager() {
    return Singleton<ZRMStatusManager>::get();
}

void ZRMStatusManager::purge() {
    Singleton<ZRMStatusManager>::purge();
}

ZRMStatusManager::ZRMStatusManager() = default;
ZRMStatusManager::~ZRMStatusManager() = default;

void ZRMStatusManager::loadStatus(const Json& root) {
    const Json status = root["zoruma"];
    if (!status.isObject()) return;

    loadStanding(status);
    setInviteCode(status["icode"].asString());
    setmagicknifes(ZRMMagicKnife::createArray(status["knife"].asInt()));
    settoolmax(status["toolmax"].asInt());
    ZRMDataRetainer::getInstance()->setreLogin(status["relogin"].asInt() > 0);
    ZRMDataRetainer::getInstance()->setPushKey(status["pushkey"].asString());
}

void ZRMStatusManager::loadStanding(const Json& status) {
    setID(status["id"].asInt());
    setName(status["nickname"].asString());
    setKP(status["kp"].asInt64());
    setRate(status["rate"].asInt());
    loadProgress(status);
}

void ZRMStatusManager::loadProgress(const Json& status) {
    setlevel(status["level"].asInt());
    setshortExp(status["shortexp"].asInt());
    setexp(status["exp"].asUInt64());
    setstaminaMax(status["staminamax"].asInt());
    setstamina(status["stamina"].asInt());
    settimeRemain(status["remain"].asInt());
}

void ZRMStatusManager::reloadStatus(const Json& root) {
    // Cleared only when a new status is there to replace it; an answer without one would otherwise
    // leave the player with zeros.
    if (root["zoruma"].isObject()) m_status = Status();
    loadStatus(root);
}

void ZRMStatusManager::registDelegate(ZRMStatusManagerDelegate* listener) {
    m_listeners.push_back(make<ZRMStatusManagerDelegateObj>(listener));
}

void ZRMStatusManager::cancelDelegate(ZRMStatusManagerDelegate* listener) {
    // A listener registered twice has two holders and is told twice; one cancel ends both.
    for (ZRMStatusManagerDelegateObj* holder : m_listeners) {
        if (holder->listener == listener) holder->listener = nullptr;
    }
    std::erase_if(m_listeners, [](ZRMStatusManagerDelegateObj* holder) { return !holder->listener; });
}

template <class Call>
void ZRMStatusManager::tellListeners(Call call) {
    const auto holders = m_listeners; // a listener may register or cancel while it is told
    for (ZRMStatusManagerDelegateObj* holder : holders) {
        if (holder->listener) call(*holder->listener);
    }
}

void ZRMStatusManager::refresh() {
    tellListeners([](ZRMStatusManagerDelegate& listener) { listener.refresh(); });
}

void ZRMStatusManager::addKP(int delta) {
    std::int64_t sum = 0;
    // A sum that does not fit into 64 bits is dropped, and KP keeps its value.
    if (!__builtin_add_overflow(getKP(), delta, &sum)) setKP(sum);
    tellListeners([delta](ZRMStatusManagerDelegate& listener) { listener.changeKP(delta); });
}

void ZRMStatusManager::addRate(int delta) {
    // Added in 64 bits, so that the sum cannot overflow before it is brought back into the range
    // of an int.
    setRate(rules::saturate(std::int64_t{getRate()} + delta));
}

bool ZRMStatusManager::ableToGoBattle() {
    // A box that is exactly full still passes: with a toolmax of 50, 50 tools may go and 51 may
    // not.
    return ZRMToolManager::sharedManager()->getToolSelfCount() <= sharedManager()->gettoolmax();
}
