#pragma once

#include "engine/scene/Node.h"
#include "tavlo/Prelude.h"

/// Lays an invisible sheet over the running scene that takes every touch, and takes it away again. A view that is added
/// to the scene later, such as an alert, still gets its touches.
class ZRMTouchManager : public Object {
public:
    static ZRMTouchManager* sharedManager();
    static void purge();

    /// The new base node starts without the sheet.
    void setBaseNode(Node* node);
    /// Does nothing without a base node.
    void setTouchCatch(bool on);
    bool isTouchCatch() const { return m_touchCatch; }

private:
    Weak<Node> m_baseNode;
    bool m_touchCatch = false;
};
