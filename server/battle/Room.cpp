/*
 * Gathers seats, restarts the wait on each change and hands the seats to a match when the wait
 * runs out. Until then join and leave change the list and tell the others, and messages are
 * dropped. Afterwards leave and hear pass to the match, which works on the same list.
 */
#include "server/battle/Room.h"

#include "server/Tuning.h"
#include "server/battle/Rivals.h"

namespace server {
namespace {

frames::Member introduce(const Seat& seat, const Seat& reader) {
    return {seat.userId, seat.name.in(reader.language), seat.str, seat.rate};
}

} // namespace

void Room::join(Seat seat) {
    for (const Seat& other : m_seats) other.send(frames::Joined{introduce(seat, other)});
    const Seat& joiner = m_seats.emplace_back(std::move(seat));
    frames::Members everybody;
    for (const Seat& member : m_seats) everybody.members.push_back(introduce(member, joiner));
    joiner.send(everybody);

    m_wait.set(isFull() || joiner.isRival ? tuning::PauseAfterJoining : tuning::WaitForPlayers, [this] { endWait(); });
}

void Room::leave(int userId) {
    const auto leaver = std::ranges::find(m_seats, userId, &Seat::userId);
    // The match keeps a reference to the list and a pointer to a seat in it, so nothing may be
    // erased from here on.
    if (m_match) return m_match->leave(*leaver);
    m_seats.erase(leaver);
    for (const Seat& other : m_seats) other.send(frames::Left{userId});
    m_wait.set(tuning::WaitForPlayers, [this] { endWait(); });
}

void Room::hear(int userId, std::string_view message) {
    if (!m_match) return;
    Seat& seat = *std::ranges::find(m_seats, userId, &Seat::userId);
    m_match->hear(seat);
    if (const auto stab = frames::decode<frames::Stab>(message)) m_match->tap(seat, stab->hole);
    if (const auto skill = frames::decode<frames::Skill>(message)) m_match->useTool(seat, skill->socket);
    if (frames::decode<frames::Pass>(message)) m_match->pass(seat);
}

void Room::endWait() {
    // join starts the wait again, so a player who stays alone gets one rival after each pause
    // until the room is full, and the next end of the wait starts the match.
    if (peopleCount() == 1 && !isFull())
        join(rivals::invite(m_services, m_seats));
    else
        m_match.emplace(m_services, m_stage, m_seats, m_pace);
}

} // namespace server
