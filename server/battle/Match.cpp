#include "server/battle/Match.h"

#include "battle/rules/StabPatterns.h"
#include "server/Dice.h"
#include "server/Tuning.h"
#include "server/battle/ErrorCode.h"
#include "server/battle/Rivals.h"
#include "server/world/World.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int CountDownFrom = 3;
/// The timer's last picture, 0, is on the screen for a moment too.
constexpr auto TurnTimeAfterClock = 500ms;
constexpr auto TurnChangeDelay =
    std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(rules::TurnChangeSeconds));
constexpr auto RivalAfterTool = 900ms;
constexpr auto RivalBetweenStabs = 300ms;
constexpr int RivalThinksAtLeastMs = 900;
constexpr int RivalThinksAtMostMs = 1800;

rules::BarrelRecipe recipeOf(const Stage& stage) {
    std::vector<rules::Drop> drops;
    for (const Drop& drop : stage.drops) drops.push_back({drop.kind.tool, drop.kind.level, drop.ratio, drop.rare});
    return {.holemin = stage.holeMin,
            .holemax = stage.holeMax,
            .kpratio = static_cast<float>(stage.kpRatio),
            .kpval = stage.kpValue,
            .toolratio = static_cast<float>(stage.toolRatio),
            .drops = drops};
}

} // namespace

Match::Match(const Services& services, const Stage& stage, std::vector<Seat>& seats, const MatchPace& pace)
    : m_services(services), m_pace(pace),
      m_chance([&dice = services.dice] { return dice.below(std::numeric_limits<int>::max()); }),
      m_recipe(recipeOf(stage)), m_seats(seats) {
    broadcast(frames::Complete{});
    buildBarrel();

    m_chance.shuffle(m_seats);
    frames::TurnOrder order;
    for (Seat& seat : m_seats) {
        order.userIds[order.playerCount++] = seat.userId;
        seat.playerNo = order.playerCount;
        m_fighters.push_back(&seat);
    }
    broadcast(order);
    m_orderSent = m_services.clock.now();
    m_next.set(m_pace.longestEntrance, [this] { countDown(CountDownFrom); });
}

/// A game builds its battle and fades into it before it can show a count, which takes a slow phone, or a window that
/// is building its first battle, much longer than a quick one. Counting down for all at once would run the turn clock
/// of a late game before he could see it.
void Match::hear(Seat& seat) {
    if (!isEntering() || seat.showsBattle) return;
    if (m_services.clock.now() - m_orderSent < tuning::SoonestEntrance) return;
    seat.showsBattle = true;
    countDownWhenAllHaveEntered();
}

void Match::countDownWhenAllHaveEntered() {
    const auto isAwaited = [](const Seat& seat) { return seat.isConnected() && !seat.showsBattle; };
    if (isEntering() && std::ranges::none_of(m_seats, isAwaited)) countDown(CountDownFrom);
}

void Match::buildBarrel() {
    const int count = std::max(rules::drawHoleCount(m_recipe, m_chance), 1);
    for (int index = 0; index < count; ++index) m_barrel.push_back({.holeIndex = index});
    for (rules::Hole& hole : m_barrel) m_holes.push_back(&hole);
    rules::fillBarrel(m_holes, m_recipe, m_chance);
    m_pot.kp = m_recipe.startingKP();
    broadcast(frames::Barrel{count, m_pot.kp});
}

void Match::countDown(int value) {
    m_isCounting = true;
    broadcast(frames::CountDown{static_cast<std::uint8_t>(value)});
    if (value == 0) return changeTurn(TurnEnd::Played);
    m_next.set(m_pace.countDownStep, [this, value] { countDown(value - 1); });
}

void Match::changeTurn(TurnEnd how) {
    m_state = ZRMPLAYINFO::Playing;
    if (m_turn) {
        rules::endTurn(*m_turn);
        m_turn->timeOutsInARow = how == TurnEnd::TimedOut ? m_turn->timeOutsInARow + 1 : 0;
        if (m_turn->isConnected() && m_turn->timeOutsInARow >= tuning::MostTimeOutsInARow) {
            sendAway(*m_turn);
            if (!isRunning()) return;
        }
    }
    do {
        m_turn = !m_turn || m_turn == &m_seats.back() ? &m_seats.front() : m_turn + 1;
        // Only the start of a sealer's turn lifts the seals on the others' screens, so that one is not skipped.
        if (!m_turn->hasLeft() || m_turn->sealState == ZRMSealState::Sealer) beginTurn(*m_turn, how);
    } while (m_turn->hasLeft());

    if (m_turn->isRival)
        playRivalIn(std::chrono::milliseconds(m_services.dice.between(RivalThinksAtLeastMs, RivalThinksAtMostMs)));
    else
        m_next.set(std::chrono::seconds(m_pace.turnSeconds) + TurnTimeAfterClock,
                   [this] { changeTurn(TurnEnd::TimedOut); });
}

void Match::beginTurn(Seat& seat, TurnEnd how) {
    seat.addSTR(seat.turnRecovery());
    rules::beginTurn(seat, m_fighters);
    seat.activeSkill = {};
    broadcast(frames::Turn{seat.userId, {seat.str, seat.turnRecovery()}, m_pace.turnSeconds, how == TurnEnd::Played});
}

void Match::pass(const Seat& seat) {
    if (m_state == ZRMPLAYINFO::Playing && hasTurn(seat)) changeTurn(TurnEnd::Played);
}

void Match::leave(Seat& seat) {
    if (seat.hasLeft() || !dropOut(seat)) return;
    countDownWhenAllHaveEntered();
    pass(seat);
}

/// A seat that nobody plays would hold the room for ever. He goes as if he had closed his game: the others see only
/// that his turns are skipped. His turn has just ended, and the next is on its way.
void Match::sendAway(Seat& idler) {
    BattleSocket* socket = idler.socket;
    idler.send(errorFrame(ErrorCode::Idle));
    dropOut(idler);
    socket->close();
}

bool Match::dropOut(Seat& seat) {
    seat.socket = nullptr;
    if (!isRunning()) return false;
    ledger::forfeit(m_services, seat);
    if (std::ranges::any_of(m_seats, &Seat::isConnected)) return true;
    m_state = ZRMPLAYINFO::NotPlaying;
    m_next.cancel();
    return false;
}

void Match::playRivalIn(std::chrono::milliseconds delay) {
    m_next.set(delay, [this] { playRival(); });
}

/// It plans its next step first: whatever ends the turn replaces that plan.
void Match::playRival() {
    Seat& rival = *m_turn;
    playRivalIn(RivalAfterTool);
    if (const auto socket = rivals::chooseTool(rival, m_services.dice); socket && useTool(rival, *socket)) return;

    playRivalIn(RivalBetweenStabs);
    if (tap(rival, rivals::chooseHole(m_holes, m_chance)) == ZRMSTABRESULT::NotEnoughSTR) pass(rival);
}

ZRMSTABRESULT Match::tap(Seat& seat, int hole) {
    const rules::Move move{hole, seat, m_holes, m_chance, [&](const rules::Stab& one) { return stab(seat, one); }};
    const ZRMSTABRESULT result = rules::makeMove(move, hasTurn(seat) ? seat.activeSkill : rules::Skill{});
    if (result != ZRMSTABRESULT::Stabbed && result != ZRMSTABRESULT::Hit)
        seat.send(frames::StabOutcome{.userId = seat.userId, .hole = hole, .cost = {seat.str, 0}, .result = result});
    return result;
}

ZRMSTABRESULT Match::stab(Seat& seat, const rules::Stab& stab) {
    const bool exists = 0 <= stab.hole && stab.hole < std::ssize(m_holes);
    rules::Hole* hole = exists ? m_holes[static_cast<std::size_t>(stab.hole)] : nullptr;
    if (const auto refusal = rules::stabRefusal(stab, hole, seat, m_state, hasTurn(seat))) return *refusal;

    const int cost = stab.useSTR ? rules::StabCost : 0;
    seat.addSTR(-cost);
    rules::driveKnife(stab, *hole, seat);
    frames::StabOutcome outcome{.userId = seat.userId, .hole = stab.hole, .cost = {seat.str, -cost}};
    if (hole->hidesPirate()) {
        outcome.result = ZRMSTABRESULT::Hit;
        finish(seat, outcome);
        return ZRMSTABRESULT::Hit;
    }

    if (stab.turnStab) {
        m_state = ZRMPLAYINFO::TurnEnding;
        m_next.set(TurnChangeDelay, [this] { changeTurn(TurnEnd::Played); });
    }
    outcome.result = seat.loopStab ? ZRMSTABRESULT::StabbedInLoop : ZRMSTABRESULT::Stabbed;
    collect(seat, *hole, outcome);
    broadcast(outcome);
    return ZRMSTABRESULT::Stabbed;
}

void Match::collect(Seat& seat, const rules::Hole& hole, frames::StabOutcome& outcome) {
    outcome.kp = hole.holeKP;
    m_pot.add(hole.holeKP);
    if (hole.holeType == ZRMHoleType::Tool) {
        outcome.tool = {hole.holeToolId, hole.holeToolLevel};
        m_pot.tools.push_back({hole.holeToolId, hole.holeToolLevel});
    }
    if (rules::ownsRow(m_holes, hole.holeIndex, seat)) {
        seat.addSTR(rules::RowBonus);
        outcome.bonus = ZRMSTABBOUNS::Row;
        outcome.bonusGain = {seat.str, rules::RowBonus};
    }
}

/// The games reload their accounts as soon as they have seen the hit, so the result is stored before it is told. The
/// sockets are theirs to close.
void Match::finish(const Seat& winner, const frames::StabOutcome& hit) {
    m_state = ZRMPLAYINFO::NotPlaying;
    m_next.cancel();
    rules::settleGamble(winner, m_pot.kp, m_pot.tools);
    if (!ledger::settle(m_services, m_seats, winner, m_pot)) return broadcast(errorFrame(ErrorCode::Storage));

    broadcast(hit);
    std::vector<frames::Tool> tools;
    for (const ToolKind& tool : m_pot.tools) tools.push_back({tool.tool, tool.level});
    for (const Seat& seat : m_seats) {
        if (&seat == &winner)
            seat.send(frames::Result{winner.userId, seat.rate, frames::Result::WithTools, m_pot.kp, tools});
        else
            seat.send(frames::Result{winner.userId, seat.rate});
    }
}

} // namespace server
