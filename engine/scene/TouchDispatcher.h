#pragma once

#include "engine/core/Array.h"
#include "engine/scene/Touch.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Offers each new touch to the registered delegates, lowest priority first and the latest first among equals, until a
/// swallowing one claims it. Delegates are not retained, and may come and go while a touch is delivered.
class TouchDispatcher {
public:
    void add(TouchDelegate* delegate, int priority, bool swallows);
    /// Harmless for a delegate that is not registered. It hears no more of the touches it had claimed.
    void remove(TouchDelegate* delegate);

    /// Told of every new touch before any delegate is: an edit box ends its editing here. One watcher at a time.
    void setWatcher(std::function<void(Touch*)> watcher) { m_watcher = std::move(watcher); }

    /// While this is off, no touch begins, and one that ends is cancelled.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // The platform's side: fingers by id, in design points.
    void began(int id, Vec2 location);
    void moved(int id, Vec2 location);
    void ended(int id, Vec2 location);
    void cancelled(int id);
    void cancelAll();

private:
    struct Client {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
    };
    using Clients = std::vector<std::weak_ptr<Client>>;

    struct Finger {
        Ref<Touch> touch;
        Clients claimants;
    };

    Finger* finger(int id);
    void lift(int id, void (TouchDelegate::*callback)(Touch*));
    static void tell(Finger finger, void (TouchDelegate::*callback)(Touch*));

    std::vector<std::shared_ptr<Client>> m_clients;
    std::vector<Finger> m_fingers;
    std::function<void(Touch*)> m_watcher;
    bool m_enabled = true;
};

} // namespace engine
