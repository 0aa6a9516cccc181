/*
 * Walks the visible scene and then the overlay, and lists the nodes that are in view. Each call of
 * lookAround walks afresh; lookFor filters its list by name, and describeTree prints it. The
 * sightings hold plain pointers, so they are of use only while the nodes live.
 */
#include "tests/driver/Sighting.h"

#include "engine/core/Diagnostics.h"
#include "engine/scene/Director.h"
#include "tavlo/TVLLocalizedString.h"
#include "tavlo/TVLView.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <typeindex>
#include <unordered_map>

namespace {

// A hidden node ends its whole branch, but one that is transparent or out of sight is left out
// alone and its children are still visited. The clip is passed by value, so a clipping view
// narrows it for its own descendants and not for its siblings.
void walk(Node* node, int depth, const Transform& parentToWorld, Rect clip, std::vector<Sighting>& seen) {
    if (!node || !node->isVisible()) return;
    const Transform toWorld = parentToWorld * node->toParent();
    const Rect frame = toWorld.bounds(node->bounds());
    const Rect shown = frame.intersection(clip);
    if (const auto* view = dynamic_cast<TVLView*>(node); view && view->m_bClip) clip = shown;

    // A node without a size is a mere holder: it counts as long as something of its place is open to view.
    const bool inSight = node->bounds().empty() ? !clip.empty() : !shown.empty();
    if (inSight && node->opacity() > 0) seen.push_back({node, depth, frame, shown});
    for (Node* child : node->children()) walk(child, depth + 1, toWorld, clip, seen);
}

std::string_view afterLast(std::string_view text, char separator) {
    // Without a separator rfind gives npos, which wraps to 0 and keeps the whole text.
    return text.substr(text.rfind(separator) + 1);
}

/// What the key stands for in the game's language; empty when it is no key.
std::string localized(const std::string& key) {
    // A name may well be a class or a label instead of a key, so a failed lookup must raise no
    // problem here. The former handler has to return afterwards.
    const ProblemHandler strict = setProblemHandler([](const std::string&) {});
    std::string text = TVLLocalizedString::getStringForKey(key);
    setProblemHandler(strict);
    return text;
}

} // namespace

std::string Sighting::className() const {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(*node)];
    if (name.empty()) {
        // The demangler allocates its result with malloc, hence the free.
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), &std::free);
        const std::string_view qualified = full.get();
        // Template arguments go first, or a colon inside them would count as the last:
        // "a::List<b::Item>" gives "List".
        name = afterLast(qualified.substr(0, qualified.find('<')), ':');
    }
    return name;
}

std::vector<Sighting> lookAround() {
    Director& director = Director::shared();
    std::vector<Sighting> seen;
    for (Node* root : {static_cast<Node*>(director.visibleScene()), director.overlay()}) {
        walk(root, 0, {}, Rect::at({}, director.winSize()), seen);
    }
    return seen;
}

std::vector<Sighting> lookFor(const std::string& name) {
    const std::string meaning = localized(name);
    std::vector<Sighting> seen = lookAround();
    std::erase_if(seen, [&](const Sighting& each) {
        if (each.className() == name) return false;
        const std::string shows = each.node->debugName();
        const std::string_view file = afterLast(shows, '/');
        // A node that shows nothing must drop out before the comparisons, as an empty meaning
        // would equal it.
        return shows.empty() || !(shows == name || shows == meaning || file == name || file == meaning ||
                                  file == name + ".png" || file == name + ".sam");
    });
    return seen;
}

std::string describeTree() {
    std::string text;
    for (const Sighting& each : lookAround()) {
        std::string shows = each.node->debugName();
        std::replace(shows.begin(), shows.end(), '\n', ' ');
        if (shows.starts_with('/')) shows = std::string(afterLast(shows, '/'));
        // The empty text is padded to twice the depth, so a node at depth 3 is indented by six
        // spaces.
        text += fmt::format("{:{}}{}{} ({:.0f}, {:.0f}) {:.0f}x{:.0f}\n", "", each.depth * 2, each.className(),
                            shows.empty() ? "" : " \"" + shows + '"', each.frame.x, each.frame.y, each.frame.width,
                            each.frame.height);
    }
    return text;
}
