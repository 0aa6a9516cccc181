/*
 * Turns the nodes seen on the screen into places worth touching, and finds a popup that stands
 * open twice. Sightings are taken in the order given: a dialog throws away the targets gathered
 * before it, and from then on only its own buttons count. Kinds are built from class and picture
 * names, so places that look alike share one.
 */
#include "tests/endurance/Targets.h"

#include "app/ZRMAlertLayer.h"
#include "app/ui/PopupFrame.h"
#include "app/ui/Reach.h"
#include "desktop/activity/DialogView.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/WebView.h"
#include "map/MapIcon.h"

#include <set>

namespace {

template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

/// As wide as the window and at least half as high: it is there to keep touches from what is under it.
bool isSheet(const TVLButtonView& button) {
    return button.width() >= windowSize().width && button.height() > windowSize().height / 2;
}

std::string classOf(Node* node) {
    return Sighting{node}.className();
}

/// Every text and picture in it.
std::string contentOf(const Node* node) {
    std::string content = node->debugName();
    for (const Node* child : node->children()) content += contentOf(child);
    return content;
}

Target targetOf(const TVLButtonView& button, Vec2 point) {
    // Climbs to the nearest ancestor whose class starts with "ZRM", or to the root if there is
    // none. The button must have a parent, as the first one is not checked.
    Node* owner = button.parent();
    while (owner->parent() && !classOf(owner).starts_with("ZRM")) owner = owner->parent();
    const std::string screen = classOf(owner);
    // An icon is told from others by everything in it, a plain button by its own picture alone.
    if (is<MapIcon>(owner)) return {screen, screen + contentOf(owner), point};
    return {screen, screen + (button.getSprite() ? button.getSprite()->debugName() : ""), point};
}

/// One that is sliding away has switched its panel off.
bool isClosing(const Node* popup) {
    // Looks at direct children only. Buttons are passed over, because one that is switched off by
    // itself does not mean that the popup is closing.
    return std::ranges::any_of(popup->children(), [](const Node* child) {
        return is<TVLView>(child) && !is<TVLButtonView>(child) && !static_cast<const TVLView*>(child)->m_bTouchEnabled;
    });
}

} // namespace

std::vector<Target> findTargets(const std::vector<Sighting>& seen) {
    std::vector<Target> targets;
    bool isInDialog = false;
    for (const Sighting& each : seen) {
        const Vec2 point = each.shown.centre();
        if (is<desktop::DialogView>(each.node)) {
            isInDialog = true;
            targets.clear();
        } else if (isInDialog) {
            // Nodes that follow a dialog are told apart by their debug names, not by their types.
            const std::string shows = each.node->debugName();
            if (shows.find("button") != shows.npos) targets.push_back({"DialogView", shows, point});
        } else if (const auto* button = dynamic_cast<TVLButtonView*>(each.node)) {
            if (!isSheet(*button) && wouldPress(button, point)) {
                targets.push_back(targetOf(*button, point));
            }
        } else if (is<EditBox>(each.node) || is<WebView>(each.node)) {
            targets.push_back({each.className(), each.className(), point});
        }
    }
    return targets;
}

std::string findDoubledPopup(const std::vector<Sighting>& seen) {
    std::set<std::string> open;
    for (const Sighting& each : seen) {
        const bool isAlert = is<ZRMAlertLayer>(each.node);
        if ((!isAlert && !is<PopupFrame>(each.node)) || isClosing(each.node)) continue;
        // The pages of a pager lie side by side.
        const std::string place = std::to_string(each.frame.x);
        // Alerts of one class may be open together if they show different things, so their
        // contents join the key. A frame is known by class and place alone. insert() yields false
        // for a key already there.
        if (!open.insert(each.className() + place + (isAlert ? contentOf(each.node) : "")).second) {
            return each.className();
        }
    }
    return {};
}
