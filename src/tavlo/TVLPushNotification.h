#pragma once

#include <string>

namespace Tavlo {

/// Local notifications, and the key under which the push service knows this device.
class TVLPushNotification {
public:
    /// Empty when the device has none.
    static std::string getPushKey();
    static void setPushKey(const std::string& key);

    /// Shows the text after the delay. It replaces a notification still pending under the same id.
    static void show(const std::string& text, int delaySeconds, int id);
    static void cancel(int id);
};

} // namespace Tavlo
