#pragma once

#include "tavlo/TVLView.h"

/// The tweens that many screens share. Each starts its actions and returns at once. `done` runs at the end of the
/// motion and may be left out.
class ZRMAnimUtils {
public:
    ZRMAnimUtils() = delete;

    /// `left` leaves to the left while `right` comes in from the right to where it stands now. Either may be null.
    /// Neither takes touches on the way, and the one that leaves never again. `done` runs once for each moving view.
    static void viewSlideChangeNext(TVLView* left, TVLView* right, bool removeLeft, const Action& done = {});
    /// The way back: `left` comes in and `right` leaves.
    static void viewSlideChangeReturn(TVLView* left, TVLView* right, bool removeRight, const Action& done = {});

    /// Drops the node onto the target, where it lands with a thud and a puff of smoke, and wobbles.
    static void showIconFallAnim(Node* node, float delay, Vec2 start, Vec2 target, const Action& done = {});
    /// Grows a view out of its centre line.
    static void showIconPopAnim(Node* node, float delay);
    /// Shrinks it away again. It stays in the tree.
    static void hideIconAnim(Node* node, float delay);

    /// How popups open: down past the target and back up onto it, in 0.2 s.
    static void showIconSlideFromTopAnim(Node* node, float delay, Vec2 start, Vec2 target, const Action& done = {});
    /// How they close: a short dip and away, in 0.2 s.
    static void hideIconSlideToTopAnim(Node* node, float delay, Vec2 start, Vec2 target, const Action& done = {});

    /// A number that shows a gain pops up and fades.
    static void plusStatusAtls(Node* node, bool removeAfter);
    /// A number that shows a loss fades in and drops away.
    static void minusStatusAtls(Node* node, bool removeAfter);

    /// Fades the node, which may be null, and everything in it.
    static void fadeChildren(Node* node, float seconds, bool fadeIn);
    /// Tints a node and everything in it. Any other object is passed over.
    static void changeColorWithChildren(Object* object, Color color);
};

/// The steps of those tweens that are the game's own rather than the engine's.
class ZRMAnimUtils_Option : public Object {
public:
    static ZRMAnimUtils_Option* sharedInstance();

    void touchEnable(TVLView* view);
    void addNode(Node* node, Node* child) { node->addChild(child); }
    void playLanding();
    /// Where a closing popup would lift the touch blocker, which no screen puts up.
    void touchCatchFalse() {}
};
