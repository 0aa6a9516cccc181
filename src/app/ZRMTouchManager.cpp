/*
 * Blocks touches with one tagged child of the base node, found again by its tag.
 */
#include "app/ZRMTouchManager.h"

#include "app/ui/Widgets.h"
#include "engine/core/Singleton.h"

ZRMTouchManager* ZRMTouchManager::sharedManager() {
    return Singleton<ZRMTouchManager>::get();
}

void ZRMTouchManager::purge() {
    Singleton<ZRMTouchManager>::purge();
}

void ZRMTouchManager::setBaseNode(Node* node) {
    m_baseNode = node;
    setTouchCatch(false);
}

void ZRMTouchManager::setTouchCatch(bool on) {
    // Without a base node the flag keeps its old value too.
    if (!m_baseNode) return;
    m_touchCatch = on;
    if (!on) {
        // The tag lookup below keeps a repeated call from stacking a second sheet.
        m_baseNode->removeChildByTag(layout::TouchBlockerTag);
    } else if (!m_baseNode->childByTag(layout::TouchBlockerTag)) {
        addTo(m_baseNode, touchSink(), layout::TouchBlockerTag);
    }
}
