#pragma once

// How screens put ".sam" animations on the stage. They are drawn at twice the design size, so each is shown at half
// scale, from its lower left corner. A missing file is reported and gives null.

#include "engine/animation/AnimationNode.h"
#include "tavlo/Prelude.h"

/// The id tells the listener which animation is calling. The node is not yet placed, added or playing.
AnimationNode* loadAnimation(const std::string& file, int id, AnimationListener* listener = nullptr);

/// The room that such a node takes on the screen, which its content size does not tell.
Size shownSize(const AnimationNode* animation);
void centreOn(AnimationNode* animation, Vec2 centre);

/// What to play, and for whom.
struct AnimationCue {
    std::string file;
    std::string section;
    /// Also the node's tag and z-order.
    int id = 0;
    AnimationListener* listener = nullptr;
    bool loop = false;
};

/// Loads the animation, adds it to the host around that point and plays it.
AnimationNode* playCentred(Node* host, const AnimationCue& cue, Vec2 centre);

/// Removes the host's child of that tag on the next step: what a listener does when a section has ended.
void removeOnNextStep(Node* host, int tag);
/// The same where several animations may share the tag: it removes those that have ended.
void removeFinishedOnNextStep(Node* host, int tag);
