/*
 * Plays a computer opponent's turn frame by frame. `start` schedules `workAI`, which adds up
 * seconds until they exceed `m_nextWait`, then tries the tool rows of the enemy record and stabs
 * if none was used. After acting, the elapsed time is either put just short of the wait, for a
 * quick next step, or cleared by `rest`, which also ends the frame calls. `m_battleTool` blocks a
 * second tool until `clearTool` runs at the player's next turn.
 */
#include "battle/ZRMBattlePlayer_CPU.h"

#include "battle/ZRMBattlePlayerUtils.h"
#include "battle/rules/Tactics.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr float SecondsAfterTool = 0.2f;
constexpr float SecondsBetweenStabs = 0.1f;

/// The `type` of an enemy's tool row: when the tool is due.
enum class ToolRule { AtOnce = 1, BySTR = 2, ByOpenHoles = 3, ByBoth = 4 };
constexpr int NoBound = -1;
/// In place of a row's chance, `v5`.
constexpr int OncePerBattle = -1;

float percentOf(std::ptrdiff_t part, std::ptrdiff_t whole) {
    // An empty whole counts as 0 percent, which avoids a division by zero.
    return whole > 0 ? static_cast<float>(part) * 100 / static_cast<float>(whole) : 0;
}

// Both bounds are inclusive, and `NoBound` leaves its side open.
bool isWithin(float percent, int lower, int upper) {
    return (lower == NoBound || percent >= static_cast<float>(lower)) &&
           (upper == NoBound || percent <= static_cast<float>(upper));
}

// With a `randratio` of 70 and a `combodefenceratio` of 30, draws from 70 to 99 block, which is 30
// in 100. A total below 1 never blocks and uses no draw.
bool drawsBlocking(const ZRMEnemyData& enemy, const rules::Chance& chance) {
    const auto total = static_cast<long long>(enemy.randratio + enemy.combodefenceratio);
    return total >= 1 && chance.below(total) >= enemy.randratio;
}

} // namespace

ZRMBattlePlayer_CPU::ZRMBattlePlayer_CPU(ZRMPLAYER number, ZRMEnemyData* enemy)
    : ZRMBattlePlayer(number, enemy->name), m_enemy(enemy) {
    str = strMax = enemy->str;
}

void ZRMBattlePlayer_CPU::start() {
    Scheduler::schedule(this, &ZRMBattlePlayer_CPU::workAI);
}

void ZRMBattlePlayer_CPU::stop() {
    Scheduler::unschedule(this, &ZRMBattlePlayer_CPU::workAI);
}

void ZRMBattlePlayer_CPU::workAI(float seconds) {
    if (hasWaited(seconds) && !chooseTool()) makeStab();
}

bool ZRMBattlePlayer_CPU::hasWaited(float seconds) {
    m_waitElapsed += seconds;
    return m_waitElapsed > m_nextWait;
}

void ZRMBattlePlayer_CPU::rest() {
    stop();
    restartWait();
}

bool ZRMBattlePlayer_CPU::useTool(const ZRMEnemyToolData* row) {
    ZRMToolData* tool = ZRMToolData::create(row->tool, row->level);
    // The id is noted before the attempt, so a refusal also spends a row that may be used only
    // once.
    m_usedEnemyToolIds.insert(row->id);
    const bool used = ZRMBattlePlayerUtils::useTool(this, tool, ZRMSKILLSOCKET::First) == ZRMSKILLRESULT::Used;
    if (used) m_battleTool = tool;
    // With a wait of 2 seconds the elapsed time becomes 1.8, so the next step comes about 0.2
    // seconds later.
    actAgainIn(SecondsAfterTool);
    return used;
}

bool ZRMBattlePlayer_CPU::useOneTimeTool(const ZRMEnemyToolData* row) {
    return !m_usedEnemyToolIds.contains(row->id) && useTool(row);
}

bool ZRMBattlePlayer_CPU::isDue(const ZRMEnemyToolData& row) const {
    const rules::Holes holes = getHoles();
    const float strPercent = percentOf(str, strMax);
    const float openPercent = percentOf(std::ssize(rules::openHoles(holes)), std::ssize(holes));
    switch (ToolRule{row.type}) {
    case ToolRule::AtOnce: return true;
    // `v2` is the lower bound and `v1` the upper: at 30 of 120 STR, 25 percent, a row with -1 and
    // 30 is due.
    case ToolRule::BySTR: return isWithin(strPercent, row.v2, row.v1);
    case ToolRule::ByOpenHoles: return isWithin(openPercent, row.v2, row.v1);
    case ToolRule::ByBoth: return isWithin(strPercent, row.v2, row.v1) && isWithin(openPercent, row.v4, row.v3);
    }
    return false;
}

bool ZRMBattlePlayer_CPU::chooseTool() {
    if (hasActiveSkill() || m_battleTool) return false;

    std::vector<const ZRMEnemyToolData*> byChance;
    for (const ZRMEnemyToolData* row : m_enemy->tools) {
        if (!isDue(*row)) continue;
        // Rows with a chance are only collected here. The others are tried on the spot in the
        // record's order, and the first success ends the search, so they go before any draw.
        if (ToolRule{row->type} != ToolRule::AtOnce && row->v5 != OncePerBattle)
            byChance.push_back(row);
        else if (useOneTimeTool(row))
            return true;
    }
    if (byChance.empty()) return false;

    // When the drawn row is refused, the rows after it stand in.
    std::int64_t draw = rules::Chance().below(100);
    // Chances of 30 and 50 give the first row draws 0 to 29, the second 30 to 79, and no tool from
    // 80 up. Once the draw is below zero it stays there, which lets later rows step in.
    return std::ranges::any_of(byChance, [&](const auto* row) { return (draw -= row->v5) < 0 && useTool(row); });
}

void ZRMBattlePlayer_CPU::makeStab() {
    const rules::Chance chance;
    const ZRMPLAYER rival = drawsBlocking(*m_enemy, chance) ? ZRMPLAYER_LOCAL : ZRMPLAYER_NONE;
    const rules::PirateMode mode = rules::drawPirateMode(rules::HitLevel{m_enemy->hitlevel}, m_firstStab, chance);
    const rules::Holes candidates = rules::candidateHoles(getHoles(), mode, rival);
    if (candidates.empty()) return rest();

    // Cleared only once there is a hole to stab, so a try without candidates doesn't use up the
    // first stab.
    m_firstStab = false;
    const ZRMSTABRESULT result = ZRMBattlePlayerUtils::stab(this, chance.anyOf(candidates)->holeIndex);
    // A looping skill or stabs still owed keep the move open, and the next stab follows after
    // `SecondsBetweenStabs`.
    const bool isMoveComplete = result == ZRMSTABRESULT::Stabbed && !loopStab && extraStabCount < 1;
    if (isMoveComplete || result == ZRMSTABRESULT::NotPlaying) return rest();
    if (result == ZRMSTABRESULT::NotEnoughSTR) delegate->pass(this);
    actAgainIn(SecondsBetweenStabs);
}
