#pragma once

#include <vector>

#include "battle/rules/Stab.h"
#include "server/battle/Alarm.h"
#include "server/battle/Ledger.h"
#include "server/battle/MatchPace.h"

namespace server {

/// One online battle, from the barrel to the result. It referees by the rules that the game uses against the computer
/// (src/battle/rules/) and tells everybody what happened; a refusal goes only to the one who asked.
class Match {
public:
    /// Puts the seats in turn order, and counts down once every game shows the battle. The seats must stay where they
    /// are for as long as the match lasts.
    Match(const Services& services, const Stage& stage, std::vector<Seat>& seats, const MatchPace& pace);

    /// False once somebody has found the pirate, or nobody is left who could.
    bool isRunning() const { return m_state != ZRMPLAYINFO::NotPlaying; }

    /// Any frame of a player. The first after the turn order says that his game shows the battle.
    void hear(Seat& seat);
    ZRMSTABRESULT tap(Seat& seat, int hole);
    void pass(const Seat& seat);
    /// False when it was refused.
    bool useTool(Seat& seat, ZRMSKILLSOCKET socket);
    void leave(Seat& seat);

private:
    enum class TurnEnd { TimedOut, Played };

    void broadcast(const auto& frame) const {
        for (const Seat& seat : m_seats) seat.send(frame);
    }
    bool hasTurn(const Seat& seat) const { return &seat == m_turn; }

    void buildBarrel();
    bool isEntering() const { return m_state == ZRMPLAYINFO::CountingDown && !m_isCounting; }
    void countDownWhenAllHaveEntered();
    void countDown(int value);
    void sendAway(Seat& idler);
    /// False when nobody who could play is left, and the match is over.
    bool dropOut(Seat& seat);
    void changeTurn(TurnEnd how);
    void beginTurn(Seat& seat, TurnEnd how);
    void playRivalIn(std::chrono::milliseconds delay);
    void playRival();
    ZRMSTABRESULT stab(Seat& seat, const rules::Stab& stab);
    void collect(Seat& seat, const rules::Hole& hole, frames::StabOutcome& outcome);
    void finish(const Seat& winner, const frames::StabOutcome& hit);

    // MatchSkills.cpp
    ZRMSKILLRESULT activateSkill(Seat& seat, ZRMSKILLSOCKET socket, ToolKind kind);
    void applyToPlayers(Seat& user, frames::SkillOutcome& outcome);
    void applyToBarrel(const rules::Skill& skill, frames::SkillOutcome& outcome);
    int drawHitArea(int percent) const;

    Services m_services;
    MatchPace m_pace;
    rules::Chance m_chance;
    rules::BarrelRecipe m_recipe;
    std::vector<Seat>& m_seats;
    rules::Fighters m_fighters;
    std::vector<rules::Hole> m_barrel;
    rules::Holes m_holes;
    Pot m_pot;
    ZRMPLAYINFO m_state = ZRMPLAYINFO::CountingDown;
    bool m_isCounting = false;
    Clock::Time m_orderSent;
    Seat* m_turn = nullptr;
    Alarm m_next{m_services.clock};
};

} // namespace server
