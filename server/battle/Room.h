#pragma once

#include <optional>

#include "server/battle/Match.h"

namespace server {

/// Up to four players who wait for each other, and then their match. The wait starts again with every coming and
/// going; somebody who is still alone when it ends is given computer rivals.
class Room {
public:
    Room(const Services& services, const Stage& stage, const MatchPace& pace)
        : m_services(services), m_stage(stage), m_pace(pace) {}

    bool isOpen() const { return !m_match && !isFull(); }
    /// Nobody is in it, or its match has ended: it can go at once.
    bool isOver() const { return peopleCount() == 0 || (m_match && !m_match->isRunning()); }

    void join(Seat seat);
    void leave(int userId);
    void hear(int userId, std::string_view message);

private:
    bool isFull() const { return m_seats.size() >= rules::MostPlayers; }
    std::ptrdiff_t peopleCount() const { return std::ranges::count_if(m_seats, &Seat::isConnected); }
    void endWait();

    Services m_services;
    const Stage& m_stage;
    MatchPace m_pace;
    std::vector<Seat> m_seats; ///< in the order of joining, until the match shuffles them
    Alarm m_wait{m_services.clock};
    std::optional<Match> m_match;
};

} // namespace server
