/*
 * Loads animations at half scale, centres them by the room they take on the screen, and removes
 * them through an action instead of at once. Playing one chains these steps: load, centre, add to
 * the host under the cue's id, play. A failed load ends the chain with null before the host is
 * touched.
 */
#include "app/ui/Animations.h"

#include "app/ui/Widgets.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"

AnimationNode* loadAnimation(const std::string& file, int id, AnimationListener* listener) {
    AnimationNode* animation = AnimationNode::create(Files::fullPath(file), id, listener);
    if (!animation) return nullptr;
    animation->setAnchor(Anchor::BottomLeft);
    return scaled(animation, 0.5f);
}

Size shownSize(const AnimationNode* animation) {
    // The horizontal scale serves both axes, so the node must be scaled evenly. A width of 200 at
    // a content scale factor of 2 and half scale gives 200 * 2 * 0.5 = 200.
    return animation->size() * Director::shared().contentScaleFactor() * animation->scaleX();
}

void centreOn(AnimationNode* animation, Vec2 centre) {
    animation->setPosition(centre - shownSize(animation).centre());
}

AnimationNode* playCentred(Node* host, const AnimationCue& cue, Vec2 centre) {
    AnimationNode* animation = loadAnimation(cue.file, cue.id, cue.listener);
    if (!animation) return nullptr;
    centreOn(animation, centre);
    addTo(host, animation, cue.id)->play(cue.section, cue.loop);
    return animation;
}

void removeOnNextStep(Node* host, int tag) {
    if (Node* child = host->childByTag(tag)) child->run(act::removeSelf());
}

void removeFinishedOnNextStep(Node* host, int tag) {
    for (Node* child : host->children()) {
        const auto* animation = dynamic_cast<AnimationNode*>(child);
        // One that still plays under the same tag is left alone.
        if (animation && animation->tag() == tag && !animation->isPlaying()) child->run(act::removeSelf());
    }
}
