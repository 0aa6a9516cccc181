/*
 * Plays the effect of a used tool, the gamble and an opponent's cut-in. Effects and cut-ins have a
 * slot each, a holder view with the animation inside under the same tag, and a newcomer replaces
 * what its slot holds. After the start, the ends of sections drive everything: the gamble moves on
 * to its next section, and other animations are removed.
 */
#include "battle_ui/overlay/ZRMBattleToolEffectLayer.h"

#include "app/ui/Widgets.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/ZRMBattlePlayerUtils.h"

#include <fmt/format.h>

#include <array>
#include <optional>

namespace {

constexpr const char* GambleStart = "21_start";
constexpr const char* GambleJudge = "21_judge";

/// The left edges of the cut-ins, by turn order.
constexpr std::array<float, rules::MostPlayers> CutInX{4, 83, 163, 242};
constexpr float CutInBelowTop = 90;

// The defaults suit a file with one plain effect: given a name alone, it plays "one_time" at
// normal speed in the middle.
struct UseAnimation {
    /// What follows "zrm_f_tools_effect_" in the file's name.
    const char* name;
    const char* section = "one_time";
    float speed = 1;
    bool standsOnBottomEdge = false;
};

// Gives nothing for a skill that has no animation here. The range checks rely on the Vertical and
// Multiples skills being numbered in order.
std::optional<UseAnimation> animationOf(ZRMSkillType skill, int toolId, bool online) {
    using enum ZRMSkillType;
    constexpr const char* Common = "03-05_07_18";

    // Offline, the barrel plays the bolt and the row's slash where they strike.
    const bool mayBeBolt = (skill >= Vertical1 && skill <= Vertical14) || skill == ContinuouslyRecover;
    // Tested before the switch, since ContinuouslyRecover is in both. Online with the ZeusTool it
    // gives "toolid_76", otherwise "toolid_78".
    if (online && mayBeBolt && toolId == rules::ZeusTool) return UseAnimation{"toolid_76"};
    if (online && skill == Horizontal1) return UseAnimation{"38"};
    if (skill >= Multiples1 && skill <= Multiples7) return UseAnimation{Common, "7"};

    switch (skill) {
    case HitSearch: return UseAnimation{Common, "3"};
    case ItemUp: return UseAnimation{Common, "4"};
    case CoinUp: return UseAnimation{.name = Common, .section = "5", .standsOnBottomEdge = true};
    case Pass: return UseAnimation{Common, "18"};
    case SkillAttack: return UseAnimation{.name = "20", .section = "20", .speed = 0.6f};
    case CatSkillAttack: return UseAnimation{.name = "toolid_75", .speed = 0.6f};
    case BreadSword: return UseAnimation{"toolid_74"};
    case ContinuouslyRecover: return UseAnimation{"toolid_78"};
    default: return std::nullopt;
    }
}

std::string effectFile(const char* name) {
    return fmt::format("flash/zrm_f_tools_effect_{}.sam", name);
}

} // namespace

bool ZRMBattleToolEffectLayer::init() {
    setSize(windowSize());
    return true;
}

void ZRMBattleToolEffectLayer::showToolEffect(ZRMToolData* tool) {
    if (!tool) return;
    const std::optional<UseAnimation> use =
        animationOf(ZRMBattlePlayerUtils::skillOf(tool).type, tool->toolId, isOnlineBattle());
    // The slot is cleared inside playEffect, so a tool without an animation leaves a running
    // effect alone.
    AnimationNode* effect = use ? playEffect(effectFile(use->name), use->section) : nullptr;
    if (!effect) return;
    effect->setSpeed(use->speed);
    // Must follow the centring in playEffect, of which it overrides only the height.
    if (use->standsOnBottomEdge) effect->setY(0);
}

void ZRMBattleToolEffectLayer::showToolEffectGamble(bool won) {
    // Kept until the judge section ends, when didEndEffect picks the outcome.
    m_gambleWin = won;
    playEffect(effectFile("21"), GambleStart);
}

AnimationNode* ZRMBattleToolEffectLayer::playEffect(const std::string& file, const std::string& section) {
    removeChildByTag(Effect);
    TVLView* holder = addTo(this, emptyView(size()), Effect);
    // Cuts off whatever the animation draws beyond the layer's bounds.
    holder->m_bClip = true;
    return playCentred(holder, {file, section, Effect, this}, size().centre());
}

void ZRMBattleToolEffectLayer::showToolEffectEnemy(int userOrder, int /*selfOrder*/) {
    // Comes before the range check, so even an order that is out of range clears the last cut-in.
    removeChildByTag(CutIn);
    if (userOrder < 0 || userOrder >= std::ssize(CutInX)) return;

    const ZRMBATTLETYPE type = ZRMBattleManagerHelper::getBattleType();
    const bool computer = type == ZRMBATTLETYPE::Normal;
    const char* file = computer ? "flash/zrm_f_battle_enemy_cutin.sam" : "flash/zrm_f_battle_online_rival_cutin.sam";
    AnimationNode* cutIn = loadAnimation(file, CutIn, this);
    if (!cutIn) return;

    // For order 2 the number is 3: a Normal battle plays "enemy3", an Online one swaps in the
    // picture ending in "_03.png", and both stand at 163.
    const int number = userOrder + 1;
    cutIn->play(computer ? fmt::format("enemy{}", number) : "rival");
    if (type == ZRMBATTLETYPE::Online) {
        cutIn->replacePicture("zrm_f_battle_online_rival_cutin_147x94.png",
                              fmt::format("flash/zrm_f_battle_online_rival_cutin_{:02}.png", number));
    }
    const Vec2 corner{CutInX[static_cast<std::size_t>(userOrder)], height() - CutInBelowTop};
    // The holder and the animation share the tag. Removing the holder from this layer takes the
    // animation with it.
    addTo(addTo(this, emptyView(cutIn->size()), CutIn, corner), cutIn, CutIn);
}

void ZRMBattleToolEffectLayer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == Effect) didEndEffect(section);
    // Put off to the next step, so that the animation is not removed in the middle of its own
    // callback.
    if (id == CutIn) removeOnNextStep(this, CutIn);
}

// A gamble passes through here three times: start leads to judge, judge to win or lose, and the
// end of that to removal. Any other section is removed at its first end.
void ZRMBattleToolEffectLayer::didEndEffect(const std::string& section) {
    Node* holder = childByTag(Effect);
    AnimationNode* effect = holder ? holder->child<AnimationNode>(Effect) : nullptr;
    if (!effect) return;
    if (section == GambleStart) {
        effect->play(GambleJudge);
    } else if (section == GambleJudge) {
        effect->play(m_gambleWin ? "21_win" : "21_lose");
    } else {
        // Only the animation goes. The empty holder stays until the next effect replaces it.
        removeOnNextStep(holder, Effect);
    }
}
