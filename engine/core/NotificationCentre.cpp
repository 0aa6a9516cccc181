/*
 * Keeps the subscriptions in one process-wide list and calls the handlers of a name in the order
 * they were added. The list holds shared pointers while a delivery walks weak ones, which is how
 * removal and delivery may overlap. Nothing locks the list, so calls must not come from several
 * threads at once.
 */
#include "engine/core/NotificationCentre.h"

#include <memory>
#include <vector>

namespace engine {
namespace {

struct Subscription {
    const void* observer;
    std::string name;
    NotificationCentre::Handler handler;
};

// Never destroyed, so that an observer that goes while the program exits can still remove itself.
auto& subscriptions = *new std::vector<std::shared_ptr<Subscription>>;

} // namespace

void NotificationCentre::addObserver(const void* observer, const std::string& name, Handler handler) {
    removeObserver(observer, name);
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{observer, name, std::move(handler)}));
}

void NotificationCentre::removeObserver(const void* observer, const std::string& name) {
    std::erase_if(subscriptions, [&](const auto& each) { return each->observer == observer && each->name == name; });
}

void NotificationCentre::removeObserver(const void* observer) {
    std::erase_if(subscriptions, [&](const auto& each) { return each->observer == observer; });
}

void NotificationCentre::post(const std::string& name, Object* payload) {
    // A handler may change the list, so the walk uses a copy. A subscription removed meanwhile has
    // expired and is skipped, one added meanwhile waits for the next post, and the locked pointer
    // keeps a handler that removes itself alive until it returns.
    const std::vector<std::weak_ptr<Subscription>> present(subscriptions.begin(), subscriptions.end());
    for (const auto& each : present) {
        if (const auto subscription = each.lock(); subscription && subscription->name == name) {
            subscription->handler(payload);
        }
    }
}

void NotificationCentre::purge() {
    subscriptions.clear();
}

} // namespace engine
