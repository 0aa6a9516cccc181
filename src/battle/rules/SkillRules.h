#pragma once

#include <optional>

#include "battle/rules/Fighter.h"
#include "battle/rules/Skill.h"
#include "data/rules/ToolRules.h"

// Who may use a skill, and what it does to the players. What skills do to the holes is in Barrel.h.
namespace rules {

/// Why nobody can use a skill just now, if so.
inline std::optional<ZRMSKILLRESULT> skillRefusal(ZRMPLAYINFO state) {
    if (state == ZRMPLAYINFO::Paused) return ZRMSKILLRESULT::Paused;
    if (state == ZRMPLAYINFO::NotPlaying) return ZRMSKILLRESULT::NotPlaying;
    if (state == ZRMPLAYINFO::CountingDown) return ZRMSKILLRESULT::CountingDown;
    return std::nullopt;
}

/// Why this player cannot use this tool, if so.
inline std::optional<ZRMSKILLRESULT> skillRefusal(const Fighter& player, bool hasTurn, int toolId, const Skill& skill) {
    using enum ZRMSKILLRESULT;
    if (!hasTurn) return NotYourTurn;
    if (player.hasActiveSkill()) return StillActive;
    if (player.sealState == ZRMSealState::Sealed) return Sealed;
    if (player.gambleState == ZRMGambleState::Spent) return GambleSpent;
    if (player.sealState == ZRMSealState::CatSealed && isCatTool(toolId)) return Sealed;
    if (!player.canPay(skill.cost)) return NotEnoughSTR;
    return std::nullopt;
}

/// Whether an STR attack or a seal gets through to the target.
inline bool reaches(const Fighter& attacker, const Fighter& target) {
    return &attacker != &target && !target.guard;
}

/// The STR that a recovery skill gives; a negative value stands for all of it.
inline int recoveryOf(const Skill& skill, const Fighter& user) {
    return skill.value1 < 0 ? user.strMax : skill.value1;
}

/// Whether the screens keep showing the tool for the rest of the battle.
inline bool isLasting(ZRMSkillType type) {
    using enum ZRMSkillType;
    return type == HitSearch || type == ItemUp || type == CoinUp || type == CatSkillAttack ||
           type == ContinuouslyRecover;
}

inline void seal(Fighter& user, ZRMSealState userState, const Fighters& everyone, ZRMSealState targetState) {
    for (Fighter* target : everyone)
        if (reaches(user, *target)) target->sealState = targetState;
    user.sealState = userState;
}

/// Seals all the others' tools until the user's next turn.
inline void applySkillSkillAttack(Fighter& user, const Fighters& everyone) {
    seal(user, ZRMSealState::Sealer, everyone, ZRMSealState::Sealed);
}

/// Seals the others' cat tools, which no turn change undoes.
inline void applySkillCatSkillAttackCantUse(Fighter& user, const Fighters& everyone) {
    seal(user, ZRMSealState::CatSealer, everyone, ZRMSealState::CatSealed);
}

/// A second one replaces the first: they do not add up.
inline void applySkillContinuouslyRecoverSTR(Fighter& user, const Skill& skill) {
    user.turnRecoveryBonus = skill.value1;
}

/// The seals and the lasting recovery, which are in place by the time the use is announced.
inline void markPlayers(Fighter& user, const Skill& skill, const Fighters& everyone) {
    if (skill.type == ZRMSkillType::SkillAttack) applySkillSkillAttack(user, everyone);
    if (skill.type == ZRMSkillType::CatSkillAttack) applySkillCatSkillAttackCantUse(user, everyone);
    if (skill.type == ZRMSkillType::ContinuouslyRecover) applySkillContinuouslyRecoverSTR(user, skill);
}

/// What the user holds until the turn is over, or until the next one begins.
inline void armUser(Fighter& user, const Skill& skill) {
    if (skill.type == ZRMSkillType::ConstantlyCount) user.extraStabCount = skill.value1;
    if (skill.type == ZRMSkillType::ConstantlyLoop) user.loopStab = true;
    if (skill.type == ZRMSkillType::Guard) user.guard = true;
    if (skill.type == ZRMSkillType::Gamble) user.gambleState = ZRMGambleState::Running;
}

} // namespace rules
