#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/Dice.h"
#include "server/accounts/Belongings.h"

namespace server {

class Account;
class Server;
struct MatchPace;
struct Services;

/// The ways in which a call can go wrong, as the game sees them.
enum class Fault {
    NoConnection,  ///< the connection breaks and nothing was done
    LostAnswer,    ///< the connection breaks after the operation was carried out
    ServerError,   ///< HTTP 500
    Garbage,       ///< HTTP 200, but not JSON
    WrongShape,    ///< carried out, but answered with a bare "OK"
    Refused,       ///< "NG"
    Maintenance,   ///< "MAINTE"
    UnknownStatus, ///< a status that is none of the three
};

inline constexpr std::array AllFaults{Fault::NoConnection, Fault::LostAnswer, Fault::ServerError, Fault::Garbage,
                                      Fault::WrongShape,   Fault::Refused,    Fault::Maintenance, Fault::UnknownStatus};

struct ReceivedCall {
    std::string operation;
    std::map<std::string, std::string> fields;
};

/// Everything the server holds about one player.
struct PlayerState {
    std::string nickname;
    std::string pushKey;
    std::int64_t kp = 0;
    std::int64_t exp = 0;
    int level = 0;
    int rate = 0;
    int knives = 0; ///< free and bought together
    int stamina = 0;
    int staminaMax = 0;
    int toolMax = 0;
    std::vector<OwnedTool> tools;  ///< oldest first, each with its ready slot
    std::map<int, int> treasures;  ///< how many of each treasure id
    std::vector<Present> presents; ///< not yet received

    bool operator==(const PlayerState&) const = default;
};

/// A test's back door into a running server: it breaks calls, watches them, and reads and arranges accounts. None of
/// this can be reached over the network. A server has one at a time, and outlives it.
///
/// An `operation` is a name such as "onBattleEnd.api", a resource such as "res.json", or "*" for all of them. Players
/// are numbered from 1 in the order of their registration; naming one that does not exist throws.
class TestAccess {
public:
    static constexpr PlayerId FirstPlayer = 1;

    explicit TestAccess(Server& server);
    ~TestAccess();

    void failOnce(const std::string& operation, Fault fault);
    void failAlways(const std::string& operation, Fault fault);
    /// Sends this body with HTTP 200 in place of carrying the operation out.
    void answerOnce(const std::string& operation, std::string body);
    /// Lets one call through before the failures that are planned after this.
    void passOnce(const std::string& operation);
    void stopFailing();

    /// The ".api" calls that arrived, in order, failed ones included.
    std::vector<ReceivedCall> calls() const;
    int callCount(const std::string& operation) const;
    void forgetCalls();

    void advanceTime(std::chrono::milliseconds duration);

    /// Registers a player as the game would, and gives the login key.
    std::string registerPlayer(const std::string& nickname);
    PlayerState player(PlayerId id = FirstPlayer) const;

    void setKp(std::int64_t kp, PlayerId id = FirstPlayer);
    void setExp(std::int64_t exp, PlayerId id = FirstPlayer);
    void setRate(int rate, PlayerId id = FirstPlayer);
    void setKnives(int knives, PlayerId id = FirstPlayer);
    void setStamina(int stamina, PlayerId id = FirstPlayer);
    void setToolMax(int toolMax, PlayerId id = FirstPlayer);
    /// Gives the owned tool's id. With a slot, the tool takes the place of the one in it.
    std::int64_t grantTool(ToolKind kind, int slot = 0, PlayerId id = FirstPlayer);
    void grantTreasure(int treasure, PlayerId id = FirstPlayer);
    void grantPresent(const Gift& gift, PlayerId id = FirstPlayer);
    /// Grants the stage's rare treasure and those of all the stages that lead to it.
    void clearStage(int stage, PlayerId id = FirstPlayer);
    /// Any other change, as one transaction on the server's thread.
    void edit(PlayerId id, const std::function<void(Account&)>& change) const;

    void forceSmithOutcome(SmithOutcome outcome);
    void forceGachaRarity(int rarity);
    /// The treasure of the next normal or event battle.
    void forceTreasure(int treasure);
    /// How many online rooms there can be; with 0 everybody is told that the room is full.
    void limitRooms(std::size_t limit);
    /// Ends every online player's connection.
    void hangUp();
    /// For the online matches that begin from now on.
    void setMatchPace(const MatchPace& pace);

private:
    struct Tap;

    void onServerThread(const std::function<void()>& work) const;
    void inTransaction(const std::function<void(const Services&)>& work) const;
    void fail(const std::string& operation, Fault fault, bool once);

    Server& m_server;
    std::unique_ptr<Tap> m_tap;
};

} // namespace server
