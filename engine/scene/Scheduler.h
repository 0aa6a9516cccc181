#pragma once

#include "engine/action/Action.h"
#include "engine/core/Object.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

namespace engine {

class Node;

/// When a timer fires: first after `delay` (after `interval` when that is 0), then every `interval`, `repeat` more
/// times. An interval of 0 is every step.
struct Timing {
    static constexpr int Forever = -1;

    static constexpr Timing everyStep() { return {}; }
    static constexpr Timing every(float seconds) { return {.interval = seconds}; }
    static constexpr Timing onceAfter(float seconds) { return {.repeat = 0, .delay = seconds}; }

    float interval = 0;
    int repeat = Forever;
    float delay = 0;
};

/// Everything that goes on over time: the nodes' actions, and timers that call a member function of any counted object.
/// Neither keeps its target alive; they end with it. A node's actions and timers wait while it is off the stage.
/// Anything may be started or stopped from inside a callback, and what is started there begins with the next step.
class Scheduler {
public:
    /// The function takes nothing, or the seconds since it last ran. There is one timer for a target and a function:
    /// scheduling it again only changes its interval.
    template <class T, class Method>
    static void schedule(T* target, Method method, Timing timing = Timing::everyStep()) {
        addTimer(target, identify(method), timing, [target, method]([[maybe_unused]] float seconds) {
            if constexpr (std::is_invocable_v<Method, T*, float>) {
                (target->*method)(seconds);
            } else {
                (target->*method)();
            }
        });
    }

    template <class Method>
    static void unschedule(const Object* target, Method method) {
        removeTimer(target, identify(method));
    }

    template <class Method>
    static bool isScheduled(const Object* target, Method method) {
        return hasTimer(target, identify(method));
    }

    static void unscheduleAll(const Object* target);

    static void runAction(Node* node, Action action);
    static void stopActions(const Node* node);
    static bool hasActions(const Node* node);

    /// Holds or lets go the actions and timers that the target has now. Later ones are not held.
    static void setPaused(const Object* target, bool paused);

    /// All actions, then all timers, each in the order they were started.
    static void step(float seconds);
    static void clear();

private:
    /// Member function pointers of different types cannot be compared, but their bytes can.
    template <class Method>
    static std::string identify(Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        std::string bytes(sizeof method, '\0');
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    static void addTimer(Object* target, std::string function, Timing timing, std::function<void(float)> callback);
    static void removeTimer(const Object* target, const std::string& function);
    static bool hasTimer(const Object* target, const std::string& function);
};

} // namespace engine
