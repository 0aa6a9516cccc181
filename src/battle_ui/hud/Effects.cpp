#include "battle_ui/hud/Effects.h"

#include "app/ui/Widgets.h"

namespace hud {

float strengthShare(const rules::Fighter& player) {
    if (player.strMax <= 0) return 0;
    return std::clamp(static_cast<float>(player.str) / static_cast<float>(player.strMax), 0.f, 1.f);
}

bool isRecovery(ZRMCHANGESTRTYPE type) {
    using enum ZRMCHANGESTRTYPE;
    return type == RowBonus || type == Recovery || type == Pass;
}

void playRecovery(Node* host, AnimationListener* listener, int tag, Vec2 position) {
    host->removeChildByTag(tag);
    AnimationNode* glitter = loadAnimation("flash/zrm_f_tools_effect_01.sam", tag, listener);
    if (glitter) addTo(host, glitter, tag, cornerFor(glitter, position))->play("1");
}

void shake(Node* node) {
    if (node->hasActions()) return;
    const auto swingTo = [rest = node->position()](float offset) { return act::moveTo(0.02f, rest + Vec2{offset, 0}); };
    node->run(act::repeat(act::sequence({swingTo(-10), swingTo(0), swingTo(10), swingTo(0)}), 4));
}

} // namespace hud
