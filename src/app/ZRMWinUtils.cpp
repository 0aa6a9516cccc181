/*
 * Walks the tree below a node depth first, going on through buttons as well; the node itself stays
 * unchanged.
 */
#include "app/ZRMWinUtils.h"

void ZRMWinUtils::changePriorityChildrenButton(Node* node, int priority) {
    for (Node* child : node->children()) {
        if (auto* button = dynamic_cast<TVLButtonView*>(child)) button->setCursorPriority(priority);
        changePriorityChildrenButton(child, priority);
    }
}
