/*
 * Delivers touches to delegates kept in order of priority. The dispatcher alone owns the client
 * records, while each finger holds weak pointers to those that claimed it, so removing a delegate
 * also cuts it off from touches under way. Later events go only to a finger's claimants.
 */
#include "engine/scene/TouchDispatcher.h"

namespace engine {

void TouchDispatcher::add(TouchDelegate* delegate, int priority, bool swallows) {
    remove(delegate);
    // Goes before its equals: a new 5 among 0, 5, 5 lands right after the 0.
    const auto place = std::find_if(m_clients.begin(), m_clients.end(),
                                    [&](const auto& client) { return client->priority >= priority; });
    m_clients.insert(place, std::make_shared<Client>(Client{delegate, priority, swallows}));
}

void TouchDispatcher::remove(TouchDelegate* delegate) {
    std::erase_if(m_clients, [&](const auto& client) { return client->delegate == delegate; });
}

void TouchDispatcher::began(int id, Vec2 location) {
    cancelled(id); // in case the platform lost this finger's end
    if (!m_enabled) return;

    const Ref<Touch> touch = make<Touch>(id, location);
    // The watcher is copied, so it may replace itself while it runs.
    if (const auto watcher = m_watcher) watcher(touch);

    Clients claimants;
    // Goes through a copy of the list: delegates added meanwhile are not offered this touch, and
    // removed ones have expired.
    for (const auto& entry : Clients(m_clients.begin(), m_clients.end())) {
        if (entry.expired()) continue;
        // Copied, since `touchBegan` may remove the delegate and destroy its record before
        // `swallows` is read.
        const Client client = *entry.lock();
        if (!client.delegate->touchBegan(touch)) continue;
        claimants.push_back(entry);
        if (client.swallows) break;
    }
    m_fingers.push_back({touch, std::move(claimants)});
}

void TouchDispatcher::moved(int id, Vec2 location) {
    Finger* moving = finger(id);
    if (!moving || !m_enabled) return;
    moving->touch->moveTo(location);
    tell(*moving, &TouchDelegate::touchMoved);
}

void TouchDispatcher::ended(int id, Vec2 location) {
    if (Finger* lifting = finger(id)) lifting->touch->moveTo(location);
    lift(id, m_enabled ? &TouchDelegate::touchEnded : &TouchDelegate::touchCancelled);
}

void TouchDispatcher::cancelled(int id) {
    lift(id, &TouchDelegate::touchCancelled);
}

void TouchDispatcher::cancelAll() {
    while (!m_fingers.empty()) cancelled(m_fingers.back().touch->id());
}

TouchDispatcher::Finger* TouchDispatcher::finger(int id) {
    for (Finger& each : m_fingers) {
        if (each.touch->id() == id) return &each;
    }
    return nullptr;
}

void TouchDispatcher::lift(int id, void (TouchDelegate::*callback)(Touch*)) {
    const Finger* found = finger(id);
    if (!found) return;
    // The finger leaves the list before anyone is told, so a callback that cancels all touches
    // does not end this one twice.
    const Finger lifted = *found;
    m_fingers.erase(m_fingers.begin() + (found - m_fingers.data()));
    tell(lifted, callback);
}

// By value, because a callback may change the list of fingers.
void TouchDispatcher::tell(Finger finger, void (TouchDelegate::*callback)(Touch*)) {
    for (const auto& entry : finger.claimants) {
        if (entry.expired()) continue;
        TouchDelegate* delegate = entry.lock()->delegate;
        (delegate->*callback)(finger.touch);
    }
}

} // namespace engine
