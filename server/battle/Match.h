#pragma once

#include <vector>

#include "battle/rules/Stab.h"
#include "server/battle/Alarm.h"
#include "server/battle/Ledger.h"

namespace server {

/// One online battle, from the barrel to the result. It referees by the rules that the game uses against the computer
/// (src/battle/rules/) and tells everybody what happened; a refusal goes only to the one who asked.
class Match {
public:
    /// Puts the seats in turn order and starts the count-down. They must stay where they are for as long as it lasts.
    Match(const Services& services, const Stage& stage, std::vector<Seat>& seats);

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
    bool isRunning() const { return m_state != ZRMPLAYINFO::NotPlaying; }
    bool hasTurn(const Seat& seat) const { return &seat == m_turn; }

    void buildBarrel();
    void countDown(int value);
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
    rules::Chance m_chance;
    rules::BarrelRecipe m_recipe;
    std::vector<Seat>& m_seats;
    rules::Fighters m_fighters;
    std::vector<rules::Hole> m_barrel;
    rules::Holes m_holes;
    Pot m_pot;
    ZRMPLAYINFO m_state = ZRMPLAYINFO::CountingDown;
    Seat* m_turn = nullptr;
    Alarm m_next{m_services.clock};
};

} // namespace server
