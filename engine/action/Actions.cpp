/*
 * Builds actions out of closures. A starter runs when its action's turn comes and notes the state
 * of the node; the playback it returns is then called with the seconds elapsed. Property changes
 * go through `change` and callbacks through `tween`, while sequences and repeats share
 * `playInTurn`, which remembers between steps which action is playing and when it began. Playbacks
 * hold the node by reference, so it has to outlive them.
 */
#include "engine/action/Actions.h"

#include "engine/scene/Node.h"

#include <limits>

namespace engine::act {
namespace {

using Playback = Action::Playback;

float mix(float from, float to, float progress) {
    return std::lerp(from, to, progress);
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    // Rounds instead of cutting off: halfway from 0 to 255 is 127.5, which gives 128.
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, progress)));
}

Color mix(Color from, Color to, float progress) {
    return {mix(from.r, to.r, progress), mix(from.g, to.g, progress), mix(from.b, to.b, progress)};
}

double progressOf(double elapsed, double duration) {
    // No length counts as complete, which also avoids dividing by 0.
    return duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1.0;
}

/// Moves one property from what it is when the action starts to what `goal` makes of that.
template <class Value, class Goal>
Action change(float seconds, Value (Node::*get)() const, void (Node::*set)(Value), Goal goal) {
    return {std::max(seconds, 0.f), [=](Node& node) -> Playback {
                // Read when the action starts and not when it is built, so a move in a sequence
                // sets out from where the step before it left the node.
                const Value from = (node.*get)();
                // The goal is worked out once; `moveBy` would otherwise add its distance again on
                // each step.
                return [=, &node, to = goal(from)](double elapsed) {
                    (node.*set)(mix(from, to, static_cast<float>(progressOf(elapsed, seconds))));
                };
            }};
}

template <class Value>
auto always(Value value) {
    return [value](Value) { return value; };
}

/// Plays `count` actions back to back. Every one of them is started and ended, however long the step.
template <class ActionAt>
Playback playInTurn(Node& node, long long count, ActionAt actionAt) {
    // With three actions of 0.1 s and a first step to 0.25 s, the first two are started and played
    // to their end, and the third is played at 0.05 s.
    return [=, &node, index = 0LL, startedAt = 0.0, playing = Playback{}](double elapsed) mutable {
        for (; index < count; ++index) {
            const Action& action = actionAt(index);
            if (!playing) playing = action.start(node);
            // `isOverAfter` may end an action a hair early, which puts the start of the next one
            // slightly after `elapsed`; the lower bound hides that negative time.
            if (!action.isOverAfter(elapsed - startedAt)) return playing(std::max(elapsed - startedAt, 0.0));
            // Emptying `playing` makes the next turn start its own action. The call at the full
            // duration puts the node exactly on the goal.
            std::exchange(playing, {})(action.duration());
            startedAt += action.duration();
        }
    };
}

Action eased(Action action, double exponent) {
    const double duration = action.duration();
    return {duration, [=](Node& node) -> Playback {
                return [=, playing = action.start(node)](double elapsed) {
                    // The inner action gets a bent time, not a progress: with 2 s and an exponent
                    // of 2, 1 s becomes 2 * 0.5^2 = 0.5 s.
                    playing(duration * std::pow(progressOf(elapsed, duration), exponent));
                };
            }};
}

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::position, &Node::setPosition, always(position));
}

Action moveBy(float seconds, Vec2 distance) {
    return change(seconds, &Node::position, &Node::setPosition, [=](Vec2 from) { return from + distance; });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return spawn({change(seconds, &Node::scaleX, &Node::setScaleX, always(scaleX)),
                  change(seconds, &Node::scaleY, &Node::setScaleY, always(scaleY))});
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, &Node::setRotation, always(degrees));
}

Action tintTo(float seconds, Color color) {
    return change(seconds, &Node::color, &Node::setColor, always(color));
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return change(seconds, &Node::opacity, &Node::setOpacity, always(opacity));
}

Action fadeIn(float seconds) {
    // The fade of no length is finished before the second one reads its starting opacity.
    return sequence({fadeTo(0, 0), fadeTo(seconds, 255)});
}

Action fadeOut(float seconds) {
    return sequence({fadeTo(0, 255), fadeTo(seconds, 0)});
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return {std::max(seconds, 0.f), [=](Node& node) -> Playback {
                return [=, &node](double elapsed) { apply(node, static_cast<float>(progressOf(elapsed, seconds))); };
            }};
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action call(std::function<void()> function) {
    // Calling an empty `std::function` would throw, so it becomes the empty action.
    if (!function) return {};
    return callWithNode([function = std::move(function)](Node*) { function(); });
}

Action callWithNode(std::function<void(Node*)> function) {
    return tween(0, [function = std::move(function)](Node& node, float) { function(&node); });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.duration();
    // The steps are shared by all runs and never change; the position within them belongs to each
    // playback.
    const auto steps = std::make_shared<const std::vector<Action>>(std::move(actions));
    return {duration, [steps](Node& node) {
                return playInTurn(node, std::ssize(*steps), [steps](long long index) -> const Action& {
                    return (*steps)[static_cast<std::size_t>(index)];
                });
            }};
}

Action spawn(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.duration());
    return {duration, [actions = std::move(actions)](Node& node) -> Playback {
                std::vector<Playback> parts;
                // `repeat` with a count of 1 ends each part at its own time. A bare part that is
                // shorter than the whole would be called again on every later step, and a callback
                // would run each time.
                for (const Action& action : actions) parts.push_back(repeat(action, 1).start(node));
                return [parts = std::move(parts)](double elapsed) {
                    for (const Playback& part : parts) part(elapsed);
                };
            }};
}

Action repeat(Action action, int times) {
    return {action.duration() * std::max(times, 0), [=](Node& node) {
                return playInTurn(node, times, [action](long long) -> const Action& { return action; });
            }};
}

Action repeatForever(Action action) {
    return {std::numeric_limits<double>::infinity(), [=](Node& node) -> Playback {
                // An action of no length uses up no time, so the loop in `playInTurn` would
                // practically never leave the step.
                if (action.isOverAfter(0)) return [=, &node](double) { action.start(node)(0); }; // once a step
                return playInTurn(node, std::numeric_limits<long long>::max(),
                                  [action](long long) -> const Action& { return action; });
            }};
}

Action easeIn(Action action, float rate) {
    return eased(std::move(action), rate);
}

Action easeOut(Action action, float rate) {
    return eased(std::move(action), 1.0 / rate);
}

} // namespace engine::act
