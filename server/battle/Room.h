#pragma once

#include <optional>

#include "server/battle/Match.h"

namespace server {

/// Up to four players who wait for each other, and then their match. The wait starts again with every coming and
/// going; somebody who is still alone when it ends is given computer rivals.
class Room {
public:
    Room(const Services& services, const Stage& stage) : m_services(services), m_stage(stage) {}

    bool isOpen() const { return !m_match && !isFull(); }
    bool isDeserted() const { return peopleCount() == 0; }

    void join(Seat seat);
    void leave(int userId);
    void hear(int userId, std::string_view message);

private:
    bool isFull() const { return m_seats.size() >= rules::MostPlayers; }
    std::ptrdiff_t peopleCount() const { return std::ranges::count_if(m_seats, &Seat::isConnected); }
    void endWait();

    Services m_services;
    const Stage& m_stage;
    std::vector<Seat> m_seats; ///< in the order of joining, until the match shuffles them
    Alarm m_wait{m_services.clock};
    std::optional<Match> m_match;
};

} // namespace server
