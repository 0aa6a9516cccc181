#pragma once

#include "engine/core/Dictionary.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "tavlo/Prelude.h"

namespace Tavlo {

/// Cuts all further drawing to this box, in window points, and remembers it in whole points for nested clips.
void setScissorInPoint(float x, float y, float width, float height);
void getScissorInPoints(float& x, float& y, float& width, float& height);

/// The base of every screen, popup and cell: a node that is placed by its lower left corner, routes touches and can
/// clip what it holds.
///
/// Only a root view, one with no view above it, hears from the engine, and it swallows every touch. It hands the touch
/// down its tree, top-most child first. Hidden views take touches too; views inside a plain node get none.
class TVLView : public Node, public TouchDelegate {
public:
    static TVLView* create() { return make<TVLView>(); }
    TVLView();

    /// Draws the subtree, and takes touches, only inside the view's bounds.
    bool m_bClip = false;
    /// When off, no new touch reaches the view or its subtree. One that is under way goes on.
    bool m_bTouchEnabled = true;
    /// Takes touches only inside the bounds, but draws everything.
    bool m_bTouchInsideOnly = false;

    Dictionary<Object>& getUserDictionary() { return m_userDictionary; }
    const Dictionary<Object>& getUserDictionary() const { return m_userDictionary; }

    // What the engine or the parent view calls. They follow one touch at a time and drop a finger's jitter.
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    // The steps for a subclass to override. These pass the touch on to the children.
    virtual bool viewTouchBegan(Touch* touch);
    virtual void viewTouchMoved(Touch* touch);
    virtual void viewTouchEnded(Touch* touch);
    virtual void viewTouchCancelled(Touch* touch);

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    bool isRoot() const;
    void finishTouch(Touch* touch, void (TVLView::*step)(Touch*));
    void tellChildren(Touch* touch, void (TouchDelegate::*callback)(Touch*));

    Dictionary<Object> m_userDictionary;
    Ref<Touch> m_touch;
    Vec2 m_touchStart;
    bool m_touchHasMoved = false;
};

/// Whether two places are the same but for the rounding of a float.
bool isSamePoint(Vec2 a, Vec2 b);

} // namespace Tavlo
