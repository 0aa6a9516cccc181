#pragma once

#include "engine/action/Action.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scheduler.h"

#include <string>

namespace engine {

class Renderer;

/// One element of the scene graph. A node owns its children, keeps them sorted by z (equal ones in the order they were
/// added) and passes its place, scale and rotation on to them, but not its colour or opacity. Its own space has the
/// origin at the lower left corner of its content. A plain node draws nothing.
class Node : public Object {
public:
    static constexpr int NoTag = -1;
    /// Whether a node that is removed also loses its actions and timers, and its descendants theirs.
    enum class Cleanup { Yes, No };

    static Node* create() { return make<Node>(); }
    virtual bool init() { return true; }

    // The tree. A null child, such as the sprite of a missing picture, is ignored.

    /// With the z and the tag that the child has.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    /// A removed node lasts to the end of the frame, so its own member functions may call this and go on.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* parent() const { return m_parent; }
    const Array<Node>& children() const { return m_children; }
    /// The first child with the tag, or null.
    Node* childByTag(int tag) const;
    /// The same, and null too when that child is no T.
    template <class T>
    T* child(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int z() const { return m_z; }
    /// The node goes on top of its siblings of that z.
    void setZ(int z);

    // Place and shape.

    /// Where the anchor lies in the parent, or the lower left corner when the anchor is ignored.
    Vec2 position() const { return m_position; }
    virtual void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }

    /// The content size, before scaling.
    Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }

    /// The point about which the node scales and turns, as a fraction of its size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    void setIgnoresAnchorForPosition(bool ignores) { m_ignoresAnchor = ignores; }

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// Clockwise, in degrees.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    void setSkew(Vec2 degrees) { m_skew = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 localToWorld(Vec2 point) const { return toWorld().apply(point); }
    Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse().apply(point); }
    /// The content in the node's own space, and the upright rectangles around it in the parent and in the window.
    Rect bounds() const { return Rect::at({}, m_size); }
    Rect frame() const { return toParent().bounds(bounds()); }
    Rect worldFrame() const { return toWorld().bounds(bounds()); }

    // Looks.

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    std::uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }

    /// Draws the children below z 0, the node and the other children, unless the node is hidden.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// The picture file or the text that the node shows, by which the driver finds it; empty when there is none.
    virtual std::string debugName() const { return {}; }

    // Time. Actions and timers wait until the node is on the stage.

    void run(Action action) { Scheduler::runAction(this, std::move(action)); }
    void stopAllActions() { Scheduler::stopActions(this); }
    bool hasActions() const { return Scheduler::hasActions(this); }

    /// `schedule(&Hub::countDown, Timing::every(1))`: see `Scheduler::schedule`.
    template <class T, class Function>
    void schedule(Function T::*method, Timing timing = Timing::everyStep()) {
        Scheduler::schedule(static_cast<T*>(this), method, timing);
    }
    template <class Method>
    void unschedule(Method method) {
        Scheduler::unschedule(this, method);
    }
    void unscheduleAll() { Scheduler::unscheduleAll(this); }

    /// Holds the node's present actions and timers where they are; those it is given later run.
    void pauseActivity() { Scheduler::setPaused(this, true); }
    /// Ends the actions and timers of the node and of all its descendants.
    virtual void cleanUp();

    // The stage. An override calls the base, which passes the news on to the children.

    bool isOnStage() const { return m_onStage; }
    virtual void onEnter();
    /// After `onEnter`, once the scene's fade is over.
    virtual void onEnterFinished();
    virtual void onExit();

    /// Anything the node's owner wants to hang on it.
    Object* userObject() const { return m_userObject; }
    void setUserObject(Object* object) { m_userObject = object; }

protected:
    ~Node() override;

    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    virtual void setParent(Node* parent) { m_parent = parent; }

private:
    void insertSorted(Node* child);

    Node* m_parent = nullptr;
    Array<Node> m_children;
    Ref<Object> m_userObject;
    int m_tag = NoTag;
    int m_z = 0;

    Vec2 m_position;
    Size m_size;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Vec2 m_skew;
    float m_rotation = 0;
    Color m_color;
    std::uint8_t m_opacity = 255;

    bool m_ignoresAnchor = false;
    bool m_visible = true;
    bool m_onStage = false;
    bool m_enterFinished = false;
};

} // namespace engine
