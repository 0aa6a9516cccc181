#pragma once

#include <map>
#include <memory>
#include <vector>

#include "server/Services.h"
#include "server/battle/Alarm.h"
#include "server/battle/MatchPace.h"
#include "server/net/BattleSocket.h"

namespace frames {
struct Register;
}

namespace server {

class Room;
struct Stage;

/// The door of the online battles. It checks the keys of everyone who connects, finds each a room, passes their frames
/// on to it, and notices when they have gone.
class Lobby final : public BattleHandler {
public:
    explicit Lobby(const Services& services);
    ~Lobby() override;

    /// When this many rooms are full or playing, a newcomer is told that there is no room.
    void setRoomLimit(std::size_t limit) { m_roomLimit = limit; }
    /// For the matches that begin from now on.
    void setPace(const MatchPace& pace) { m_pace = pace; }
    /// Closes every socket without a last word.
    void hangUp();

    void onOpen(BattleSocket& socket) override;
    void onMessage(BattleSocket& socket, std::string_view message) override;
    void onClose(BattleSocket& socket) override;

private:
    struct Guest {
        explicit Guest(Clock& clock) : silence(clock) {}

        int userId = 0;
        Room* room = nullptr;
        Alarm silence;
    };

    void expectWord(BattleSocket& socket);
    void admit(BattleSocket& socket, const frames::Register& keys);
    Room* findRoom(const Stage& stage);
    void dismiss(BattleSocket& socket, const std::string& lastFrame);
    void forget(BattleSocket& socket);
    void freeRooms();

    Services m_services;
    std::size_t m_roomLimit;
    MatchPace m_pace;
    std::vector<std::unique_ptr<Room>> m_rooms;
    std::map<BattleSocket*, Guest> m_guests;
};

} // namespace server
