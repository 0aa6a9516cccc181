/*
 * Keeps one `Guest` for each open socket and leads it from its first message to a room. Until a
 * guest has a room, only a `Register` frame is acted on; afterwards his messages go to the room
 * unread. Each message restarts his silence alarm. Whether a player is dismissed or closes the
 * socket himself, he goes through `forget`, which tells his room.
 */
#include "server/battle/Lobby.h"

#include "server/Tuning.h"
#include "server/battle/ErrorCode.h"
#include "server/battle/Room.h"

namespace server {

Lobby::Lobby(const Services& services) : m_services(services), m_roomLimit(tuning::MostRooms) {}

// Defined here because destroying the rooms needs the whole `Room` type, which the header only
// declares.
Lobby::~Lobby() = default;

void Lobby::hangUp() {
    for (const auto& [socket, guest] : m_guests) socket->close();
}

void Lobby::onOpen(BattleSocket& socket) {
    // The guest must exist before `expectWord`, which looks him up with `at`.
    m_guests.try_emplace(&socket, m_services.clock);
    expectWord(socket);
}

void Lobby::onMessage(BattleSocket& socket, std::string_view message) {
    const auto guest = m_guests.find(&socket);
    // A dismissed socket may still deliver messages, but it has no guest any more, so they are
    // dropped.
    if (guest == m_guests.end()) return;
    expectWord(socket);
    if (Room* room = guest->second.room)
        room->hear(guest->second.userId, message);
    else if (const auto keys = frames::decode<frames::Register>(message))
        admit(socket, *keys);
}

void Lobby::onClose(BattleSocket& socket) {
    forget(socket);
}

/// A phone that loses its signal never closes its socket: it only stops pinging.
void Lobby::expectWord(BattleSocket& socket) {
    m_guests.at(&socket).silence.set(
        tuning::LongestSilence, [this, &socket] { dismiss(socket, frames::encode(errorFrame(ErrorCode::Silent))); });
}

void Lobby::admit(BattleSocket& socket, const frames::Register& keys) {
    std::optional<ledger::Ticket> ticket = ledger::admit(m_services, keys);
    if (!ticket) return dismiss(socket, frames::encode(errorFrame(ErrorCode::WrongKeys)));

    const int userId = ticket->seat.userId;
    const auto earlier = std::ranges::find(m_guests, userId, [](const auto& guest) { return guest.second.userId; });
    if (earlier != m_guests.end()) dismiss(*earlier->first, frames::encode(errorFrame(ErrorCode::JoinedElsewhere)));

    Room* room = findRoom(*ticket->stage);
    if (!room) return dismiss(socket, frames::encode(frames::Full{}));
    Guest& guest = m_guests.at(&socket);
    guest.userId = userId;
    guest.room = room;
    // The ledger's seat comes without a socket, so it is set before the seat is moved into the
    // room.
    ticket->seat.socket = &socket;
    room->join(std::move(ticket->seat));
}

Room* Lobby::findRoom(const Stage& stage) {
    // Finished rooms go first, so that they do not count towards the limit.
    freeRooms();
    for (const auto& room : m_rooms)
        if (room->isOpen()) return room.get();
    if (m_rooms.size() >= m_roomLimit) return nullptr;
    // Guests keep plain pointers to their rooms; held by `unique_ptr`, a room stays in place when
    // the vector grows.
    return m_rooms.emplace_back(std::make_unique<Room>(m_services, stage, m_pace)).get();
}

void Lobby::dismiss(BattleSocket& socket, const std::string& lastFrame) {
    // Forgetting comes first, so the later `onClose` finds no guest and the room is not told
    // twice.
    forget(socket);
    socket.send(lastFrame);
    socket.close();
}

void Lobby::forget(BattleSocket& socket) {
    // The guest leaves the map at once, but `guest` keeps him alive until the room has been told.
    const auto guest = m_guests.extract(&socket);
    if (!guest || !guest.mapped().room) return;
    guest.mapped().room->leave(guest.mapped().userId);
    freeRooms();
}

/// A room whose match is over goes even while its players' sockets are open: a game closes its own after the result,
/// but another client need not.
void Lobby::freeRooms() {
    // The pointers are cleared while the rooms still exist; the other way round, `isOver` would be
    // asked of a destroyed room.
    for (auto& [socket, guest] : m_guests)
        if (guest.room && guest.room->isOver()) guest.room = nullptr;
    std::erase_if(m_rooms, [](const auto& room) { return room->isOver(); });
}

} // namespace server
