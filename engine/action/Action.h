#pragma once

#include <functional>

namespace engine {

class Node;

/// The description of something a node does over time; `Node::run` plays it. An action is a value with no state of its
/// own, so one action may be run on many nodes or sit in several sequences. The default action is the empty one: it
/// takes no time and does nothing, which is what "no callback" means. "engine/action/Actions.h" makes the others.
class Action {
public:
    /// Brings the node to where it is so many seconds into the action. The time never runs backwards, and the last call
    /// is the only one at the full duration.
    using Playback = std::function<void(double elapsed)>;
    /// Called when the action's turn comes, so that it can note what it starts from.
    using Starter = std::function<Playback(Node& node)>;

    Action() = default;
    Action(double duration, Starter starter) : m_duration(duration), m_starter(std::move(starter)) {}

    explicit operator bool() const { return m_starter != nullptr; }
    double duration() const { return m_duration; }

    Playback start(Node& node) const {
        return m_starter ? m_starter(node) : [](double) {};
    }

    /// Whether it is over after this time. The margin lets twelve steps of 1/60 s fill 0.2 s, whatever the rounding.
    bool isOverAfter(double elapsed) const { return elapsed >= m_duration - 1e-5; }

private:
    double m_duration = 0;
    Starter m_starter;
};

} // namespace engine
