#pragma once

// The actions. Durations are in seconds; an action of no length happens on the next step.
//
//     panel->run(act::sequence({act::easeIn(act::moveTo(0.2f, place)), act::call([this] { opened(); })}));

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <type_traits>
#include <vector>

namespace engine::act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 distance);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Clockwise, in degrees.
Action rotateTo(float seconds, float degrees);
Action tintTo(float seconds, Color color);
Action fadeTo(float seconds, std::uint8_t opacity);
/// From 0, whatever the node's opacity was.
Action fadeIn(float seconds);
/// From full, whatever the node's opacity was.
Action fadeOut(float seconds);
/// Anything else that changes over time: `apply` gets the progress from 0 to 1.
Action tween(float seconds, std::function<void(Node& node, float progress)> apply);

Action delay(float seconds);
/// Takes the node from its parent. Calls that follow at once in the same sequence are still made.
Action removeSelf();

/// Calls a function, which may remove the running node. It owns only what it captures: `this` is safe when it is the
/// running node or one of its ancestors, anything else wants a `Ref`.
Action call(std::function<void()> function);
/// Calls a function with the running node.
Action callWithNode(std::function<void(Node* node)> function);

namespace detail {
/// Counted objects are held by `Ref`, everything else by value.
template <class T>
auto held(T value) {
    if constexpr (std::is_convertible_v<T, const Object*> && std::is_pointer_v<T>) {
        return Ref<std::remove_pointer_t<T>>(value);
    } else {
        return value;
    }
}
} // namespace detail

/// Calls a member function, keeping the target and the counted arguments alive until then.
template <class T, class Method, class... Args>
Action call(T* target, Method method, Args... args) {
    return call([target = Ref<T>(target), method, ... args = detail::held(args)] { (target.get()->*method)(args...); });
}

/// One after the other.
Action sequence(std::vector<Action> actions);
/// All at once; it lasts as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);
/// The progress becomes t^rate.
Action easeIn(Action action, float rate = 2);
/// The progress becomes t^(1/rate).
Action easeOut(Action action, float rate = 2);

} // namespace engine::act
