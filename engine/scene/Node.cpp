/*
 * Keeps a tree of nodes, places them and draws them. Children stay sorted by z, which visit relies
 * on to draw those below zero before the node itself. News of entering and leaving the stage goes
 * from a node to its children, and a child added to a node on the stage hears it at once.
 */
#include "engine/scene/Node.h"

namespace engine {

Node::~Node() {
    // A child that is held elsewhere outlives this node and must not point to a dead parent.
    for (Node* child : m_children) child->setParent(nullptr);
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_z, child->m_tag);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // Without cleanup, actions and timers survive the move. The old parent autoreleases the child,
    // which keeps it alive until it is in the new list.
    child->removeFromParent(Cleanup::No);
    child->m_z = z;
    child->m_tag = tag;
    insertSorted(child);
    child->setParent(this);

    const Ref<Node> alive = child;
    if (m_onStage) child->onEnter();
    // The child may have removed itself in onEnter, and then must not hear that entering has
    // finished.
    if (m_enterFinished && child->m_onStage) child->onEnterFinished();
}

void Node::insertSorted(Node* child) {
    // Among equal z the newcomer goes last and is drawn on top: adding 0 to 0, 0, 1 puts it third.
    const auto above = [](int z, const Ref<Node>& sibling) { return z < sibling->m_z; };
    m_children.insert(std::upper_bound(m_children.begin(), m_children.end(), child->m_z, above), child);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->m_parent != this) return;
    // Keeps the child alive until the pool is drained, even if the list held the last reference.
    child->retain();
    child->autorelease();

    // The child leaves the stage before it is detached, so its handlers can still reach the
    // parent.
    if (child->m_onStage) child->onExit();
    if (cleanup == Cleanup::Yes) child->cleanUp();
    child->setParent(nullptr);
    std::erase(m_children, child);
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    removeChild(childByTag(tag), cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : Array<Node>(m_children)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::childByTag(int tag) const {
    return findObject(m_children, [tag](const Node* child) { return child->m_tag == tag; });
}

void Node::setZ(int z) {
    m_z = z;
    if (!m_parent) return;
    // Erasing may drop the last reference before the node is put back. The node stays on the stage
    // throughout.
    const Ref<Node> alive = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertSorted(this);
}

Transform Node::toParent() const {
    Transform shape = Transform::scaling(m_scale.x, m_scale.y);
    if (m_rotation != 0) shape = Transform::rotation(m_rotation) * shape;
    if (m_skew != Vec2{}) shape = shape * Transform::skewing(m_skew.x, m_skew.y);

    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    // Puts the anchor point at the position. With size 100 by 50, a centred anchor, scale 2 and
    // position (200, 100), the pivot (50, 25) scales to (100, 50), so the origin is (100, 50).
    // When the anchor is ignored it is (150, 75), still scaled about the pivot.
    const Vec2 origin = (m_ignoresAnchor ? m_position + pivot : m_position) - shape.apply(pivot);
    shape.tx = origin.x;
    shape.ty = origin.y;
    return shape;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_visible) return;
    const Transform world = parentToWorld * toParent();
    std::size_t index = 0;
    for (; index < m_children.size() && m_children[index]->m_z < 0; ++index) m_children[index]->visit(renderer, world);
    draw(renderer, world);
    for (; index < m_children.size(); ++index) m_children[index]->visit(renderer, world);
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : Array<Node>(m_children)) child->cleanUp();
}

// A child may add or remove siblings when it hears the news, hence the copies and the second looks.

void Node::onEnter() {
    // Set before the loop, so a child added by a handler enters through addChild, and the check
    // below keeps it from entering twice.
    m_onStage = true;
    for (Node* child : Array<Node>(m_children)) {
        if (child->m_parent == this && !child->m_onStage) child->onEnter();
    }
}

void Node::onEnterFinished() {
    m_enterFinished = true;
    for (Node* child : Array<Node>(m_children)) {
        if (child->m_onStage && !child->m_enterFinished) child->onEnterFinished();
    }
}

void Node::onExit() {
    m_onStage = false;
    m_enterFinished = false;
    for (Node* child : Array<Node>(m_children)) {
        if (child->m_parent == this && child->m_onStage) child->onExit();
    }
}

} // namespace engine
