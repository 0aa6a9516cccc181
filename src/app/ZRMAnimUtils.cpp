/*
 * Builds short tweens from the engine's actions and starts them on nodes. The helpers at the top
 * supply the parts that several tweens share, and a `done` that the caller leaves out goes into
 * the sequence as an empty action. Goal positions are worked out when a sequence is built, not
 * while it plays, so where the node stands at the call matters. Touches and the landing sound go
 * through the shared ZRMAnimUtils_Option, called from inside the sequences.
 */
#include "app/ZRMAnimUtils.h"

#include "app/ZRMSoundUtils.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"

using namespace engine::act;

namespace {

constexpr float SlideSeconds = 0.2f;
/// How far a popup dips below its place.
constexpr float Dip = 10;
constexpr float PopSwell = 1.1f;

ZRMAnimUtils_Option* option() {
    return ZRMAnimUtils_Option::sharedInstance();
}

// The empty action stands for no step, so a sequence can take this whether or not the view is to
// go.
Action removeSelfIf(bool remove) {
    return remove ? removeSelf() : Action{};
}

void slideIn(TVLView* view, float fromX, const Action& done) {
    // Read before `setX`, because the view comes to rest where it stands at the call. From 0, with
    // `fromX` 640, it jumps to 640 and glides back to 0.
    const Vec2 place = view->position();
    view->m_bTouchEnabled = false;
    view->setX(fromX);
    view->run(sequence({moveTo(SlideSeconds, place), call([view] { option()->touchEnable(view); }), done}));
}

void slideOut(TVLView* view, float toX, bool remove, const Action& done) {
    view->m_bTouchEnabled = false;
    view->run(sequence({moveTo(SlideSeconds, {toX, view->position().y}), removeSelfIf(remove), done}));
}

/// A view scales about its left edge; moving it along makes it seem to scale about its centre line.
Vec2 centredAtScale(const Node* node, float scale) {
    // At width 200 and scale 1.1 this is x - 10, half of the 20 gained; at scale 0 it is x + 100,
    // the centre line itself.
    return node->position() + Vec2{node->width() * (1 - scale) / 2, 0};
}

// Both stages read the node's position now, so it must stand at its full-size place when this is
// called.
Action swellThenScaleTo(const Node* node, float wait, float finalScale) {
    const auto stage = [node](float seconds, float scale) {
        return easeOut(spawn({moveTo(seconds, centredAtScale(node, scale)), scaleTo(seconds, scale)}));
    };
    return sequence({delay(wait), stage(0.1f, PopSwell), stage(0.2f, finalScale)});
}

Action wobble() {
    std::vector<Action> steps;
    // The heights fall short of 1 and overshoot it in turn, and end on exactly 1 so that the node
    // is not left stretched. Eleven steps take 0.22 s.
    for (const float height : {0.2f, 1.5f, 0.4f, 1.4f, 0.6f, 1.3f, 0.8f, 1.2f, 0.9f, 1.1f, 1.0f}) {
        steps.push_back(easeOut(scaleTo(0.02f, 1, height)));
    }
    return sequence(std::move(steps));
}

} // namespace

void ZRMAnimUtils::viewSlideChangeNext(TVLView* left, TVLView* right, bool removeLeft, const Action& done) {
    if (right) slideIn(right, Director::shared().winSize().width, done);
    if (left) slideOut(left, -left->width(), removeLeft, done);
}

void ZRMAnimUtils::viewSlideChangeReturn(TVLView* left, TVLView* right, bool removeRight, const Action& done) {
    if (left) slideIn(left, -left->width(), done);
    if (right) slideOut(right, Director::shared().winSize().width, removeRight, done);
}

void ZRMAnimUtils::showIconFallAnim(Node* node, float wait, Vec2 start, Vec2 target, const Action& done) {
    const Ref<Node> smoke = ParticleSystem::create("zrm_p_icon_fall_smoke.plist");
    if (smoke) smoke->setPosition({node->width() / 2, 0});
    // The smoke has no parent during the fall; the reference captured here holds it until the
    // landing.
    const Action land = call([node, smoke] {
        option()->addNode(node, smoke);
        option()->playLanding();
    });
    node->setPosition(start);
    node->run(sequence({delay(wait), easeIn(moveTo(0.2f, target)), land, wobble(), done}));
}

void ZRMAnimUtils::showIconPopAnim(Node* node, float wait) {
    // Must come before the next two lines, which move the node half its width to the right and
    // shrink it to nothing.
    node->run(swellThenScaleTo(node, wait, 1));
    node->setPosition(centredAtScale(node, 0));
    node->setScale(0);
}

void ZRMAnimUtils::hideIconAnim(Node* node, float wait) {
    node->run(swellThenScaleTo(node, wait, 0));
}

void ZRMAnimUtils::showIconSlideFromTopAnim(Node* node, float wait, Vec2 start, Vec2 target, const Action& done) {
    node->setPosition(start);
    node->run(sequence(
        {delay(wait), easeIn(moveTo(0.15f, {target.x, target.y - Dip})), easeIn(moveTo(0.05f, target)), done}));
}

void ZRMAnimUtils::hideIconSlideToTopAnim(Node* node, float wait, Vec2 start, Vec2 target, const Action& done) {
    node->setPosition(start);
    // The dip is measured from `start`: a popup at height 300 sinks to 290 before it leaves for
    // `target`.
    node->run(sequence({delay(wait), easeIn(moveTo(0.05f, {target.x, start.y - Dip})), easeIn(moveTo(0.15f, target)),
                        call([] { option()->touchCatchFalse(); }), done}));
}

void ZRMAnimUtils::plusStatusAtls(Node* node, bool removeAfter) {
    node->setScale(0);
    node->run(
        sequence({scaleTo(0.1f, PopSwell), scaleTo(0.025f, 1), delay(0.1f), fadeOut(0.3f), removeSelfIf(removeAfter)}));
}

void ZRMAnimUtils::minusStatusAtls(Node* node, bool removeAfter) {
    const Action drop = spawn({fadeOut(0.1f), moveTo(0.1f, node->position() - Vec2{0, 10})});
    node->setOpacity(0);
    node->run(sequence({fadeIn(0.1f), delay(0.2f), drop, removeSelfIf(removeAfter)}));
}

void ZRMAnimUtils::fadeChildren(Node* node, float seconds, bool fadeIn) {
    if (!node) return;
    if (fadeIn) node->setOpacity(0); // or it would flash up for the frame before the fade starts
    // The parameter hides the engine's function of the same name, hence `act::`.
    node->run(fadeIn ? act::fadeIn(seconds) : act::fadeOut(seconds));
    for (Node* child : node->children()) fadeChildren(child, seconds, fadeIn);
}

void ZRMAnimUtils::changeColorWithChildren(Object* object, Color color) {
    auto* node = dynamic_cast<Node*>(object);
    // A null object fails the cast too and is passed over.
    if (!node) return;
    node->setColor(color);
    for (Node* child : node->children()) changeColorWithChildren(child, color);
}

ZRMAnimUtils_Option* ZRMAnimUtils_Option::sharedInstance() {
    return Singleton<ZRMAnimUtils_Option>::get();
}

void ZRMAnimUtils_Option::touchEnable(TVLView* view) {
    if (view) view->m_bTouchEnabled = true;
}

void ZRMAnimUtils_Option::playLanding() {
    ZRMSoundUtils::getInstance()->playEffect_MenuLanding();
}
