// The tool uses of an online battle.

#include "battle/rules/SkillRules.h"
#include "server/battle/Match.h"
#include "server/world/World.h"

namespace server {
namespace {

// Nothing when the world has no such level of the tool; the search for the tool itself relies on
// that check.
std::optional<rules::Skill> skillOf(const World& world, ToolKind kind) {
    const ToolLevel* level = world.toolLevel(kind);
    if (!level) return std::nullopt;
    const ZRMSkillType type{findById(world.tools, kind.tool)->skillType};
    return rules::Skill{type, level->str, level->values[0], level->values[1]};
}

} // namespace

bool Match::useTool(Seat& seat, ZRMSKILLSOCKET socket) {
    // An empty socket becomes a default kind instead of an early return, so that activateSkill
    // alone decides on the refusal.
    const ToolKind kind = seat.tools.contains(socket) ? seat.tools.at(socket).kind : ToolKind{};
    frames::SkillOutcome outcome{.userId = seat.userId, .socket = socket, .tool = {kind.tool, kind.level}};
    outcome.result = activateSkill(seat, socket, kind);
    if (outcome.result != ZRMSKILLRESULT::Used) {
        seat.send(outcome);
        return false;
    }

    const rules::Skill skill = seat.activeSkill;
    applyToPlayers(seat, outcome);
    applyToBarrel(skill, outcome);
    // All listeners get the same frame object, so a search writes the value anew for each: without
    // the 0, those seated after the user would get his answer too.
    for (const Seat& listener : m_seats) {
        // Only its user may learn where a search points.
        if (skill.type == ZRMSkillType::HitSearch) outcome.value = &listener == &seat ? drawHitArea(skill.value1) : 0;
        listener.send(outcome);
    }
    if (skill.type == ZRMSkillType::Pass) changeTurn(TurnEnd::Played);
    return true;
}

/// No refusal costs anything here, for its frame could not tell the game so.
ZRMSKILLRESULT Match::activateSkill(Seat& seat, ZRMSKILLSOCKET socket, ToolKind kind) {
    if (const auto refusal = rules::skillRefusal(m_state)) return *refusal;
    const std::optional<rules::Skill> skill = skillOf(m_services.world, kind);
    if (!skill) return ZRMSKILLRESULT::NoTool;
    if (const auto refusal = rules::skillRefusal(seat, hasTurn(seat), kind.tool, *skill)) return *refusal;

    // The last step that can refuse. The mark is set only once the ledger has agreed, so a failed
    // attempt leaves the one use open.
    if (socket == ZRMSKILLSOCKET::OneTime) {
        if (seat.hasUsedItem) return ZRMSKILLRESULT::OneTimeUsed;
        if (!ledger::useUpItem(m_services, seat, seat.tools.at(socket))) return ZRMSKILLRESULT::NoTool;
        seat.hasUsedItem = true;
    }
    seat.activeSkillSocket = socket;
    seat.activeSkill = *skill;
    return ZRMSKILLRESULT::Used;
}

void Match::applyToPlayers(Seat& user, frames::SkillOutcome& outcome) {
    const rules::Skill& skill = user.activeSkill;
    // Worked out before the cost is taken, since recoveryOf is given the user as he stands.
    const int recovery = skill.type == ZRMSkillType::Recovery ? rules::recoveryOf(skill, user) : 0;
    user.addSTR(-skill.cost);
    user.addSTR(recovery);
    if (skill.type == ZRMSkillType::Pass) {
        user.addSTR(skill.value1);
        outcome.value = skill.value1;
    }
    rules::markPlayers(user, skill, m_fighters);
    rules::armUser(user, skill);

    // The user's entry comes first, with his STR after everything above and then the change: a
    // cost of 10 and a recovery of 30 are recorded as 20. What a Pass gives is only in
    // outcome.value.
    auto record = outcome.targets.begin();
    *record++ = {user.userId, {user.str, recovery - skill.cost}};
    for (Seat& target : m_seats) {
        if (skill.type != ZRMSkillType::STRAttack || !rules::reaches(user, target)) continue;
        target.addSTR(-skill.value1);
        *record++ = {target.userId, {target.str, -skill.value1}};
    }
}

void Match::applyToBarrel(const rules::Skill& skill, frames::SkillOutcome& outcome) {
    switch (skill.type) {
    case ZRMSkillType::ItemUp: rules::hideTools(m_holes, m_recipe, skill.percent(), m_chance); break;
    case ZRMSkillType::CoinUp: rules::hideKP(m_holes, m_recipe.kpval, skill.percent(), m_chance); break;
    case ZRMSkillType::KnifeTakeOut:
        outcome.pulledKnives = frames::HoleBitmap::empty(m_holes.size());
        for (const rules::Hole* hole : rules::pullKnives(m_holes, skill.percent(), m_chance))
            outcome.pulledKnives.insert(hole->holeIndex);
        break;
    case ZRMSkillType::ZorumaMove:
        // The draw decides between value2 and nothing, and the games are told the same number that
        // the pot gets.
        outcome.value = m_chance.percent(skill.percent()) ? skill.value2 : 0;
        m_pot.add(outcome.value);
        break;
    default: break;
    }
}

/// The lower edge of a band of that height, anywhere around the pirate's row.
int Match::drawHitArea(int percent) const {
    constexpr int Scale = frames::HitAreaScale;
    const int band = std::clamp(percent, 0, 100) * Scale / 100;
    const int lastRow = m_barrel.back().holeIndex / rules::HolesPerRow;
    const int row = std::ranges::find_if(m_barrel, &rules::Hole::hidesPirate)->holeIndex / rules::HolesPerRow;
    // Row 0 lies at the full Scale and the last row at 0; max keeps a barrel of one row from
    // dividing by zero.
    const int height = Scale - Scale * row / std::max(lastRow, 1);
    // The draw lowers the edge by at most the band, so the band still covers the pirate's height,
    // and clamp keeps it inside the scale. With a Scale of 100, a band of 30 and row 1 where the
    // last is 4, the height is 75 and the edge lies from 45 to 70.
    return std::clamp(height - m_chance.below(band + 1), 0, Scale - band);
}

} // namespace server
