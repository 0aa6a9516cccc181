#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {

/// Named messages between objects that do not know each other. An observer is not retained: it removes itself before
/// it goes. Observers may come and go while a message is delivered.
class NotificationCentre {
public:
    using Handler = std::function<void(Object* payload)>;

    /// An observer has one handler for a name: a second one replaces the first.
    static void addObserver(const void* observer, const std::string& name, Handler handler);
    static void removeObserver(const void* observer, const std::string& name);
    static void removeObserver(const void* observer);
    static void post(const std::string& name, Object* payload = nullptr);
    /// Forgets all observers.
    static void purge();
};

} // namespace engine
