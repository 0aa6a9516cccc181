/*
 * Passes each request straight to the activity and keeps no state, so cancelling a notification
 * takes the same id that `show` was given.
 */
#include "tavlo/TVLPushNotification.h"

#include "tavlo/TavloActivity.h"

namespace Tavlo {

std::string TVLPushNotification::getPushKey() {
    return callActivity<std::string>("getPushKey").value_or("");
}

void TVLPushNotification::setPushKey(const std::string& key) {
    callActivity("setPushKey", key);
}

void TVLPushNotification::show(const std::string& text, int delaySeconds, int id) {
    callActivity("showLocalNotification", text, delaySeconds, id);
}

void TVLPushNotification::cancel(int id) {
    callActivity("cancelLocalNotification", id);
}

} // namespace Tavlo
