#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/Services.h"
#include "server/accounts/Belongings.h"
#include "server/world/Text.h"

namespace server {

/// A player's single values.
struct Player {
    std::string nickname;
    Language language = Language::Japanese;
    std::string pushKey;
    std::int64_t kp = 0;
    std::int64_t exp = 0;
    int rate = 0;
    int freeKnives = 0;
    int boughtKnives = 0;
    int toolMax = 0;
    int stamina = 0;
    std::int64_t staminaSince = 0; ///< the second at which the next point began to recover
    int staminaTold = 0;           ///< the stamina that the game was last told of
    std::int64_t loginDay = 0;
    int serialLoginDays = 0;
    int totalLoginDays = 0;

    bool operator==(const Player&) const = default;
};

/// A player's latest battle. It is kept after its end, so that a repeated report gets the same answer.
struct Battle {
    /// Stored by value.
    enum class Phase { Started, ContinueOffered, Continued, Ended };

    int stage = 0;
    int treasure = 0;
    Phase phase = Phase::Started;
    int stageKnives = 0; ///< what its end gave for completing the stage
    int areaKnives = 0;  ///< and the area
    ToolKind reward{};   ///< and for beating a boss
};

/// One player's account, for the length of one `Transaction`. Nothing done through it can touch another player's
/// things. Changes to `player()` are stored by `save`, all others at once.
class Account {
public:
    /// Registers a player with the starter's things and the welcome presents, and gives the login key.
    static std::string create(const Services& services, const std::string& nickname);
    static std::optional<Account> byKey(const Services& services, const std::string& loginKey);
    static std::optional<Account> byId(const Services& services, PlayerId id);

    PlayerId id() const { return m_id; }
    Player& player() { return m_player; }
    const Player& player() const { return m_player; }
    void save();

    int level() const;
    /// A new level fills the stamina.
    void gainExp(int exp);

    int staminaMax() const;
    /// 0 when the stamina is full.
    int secondsToNextStamina() const;

    int knives() const { return m_player.freeKnives + m_player.boughtKnives; }
    /// Free ones go first. False, and nothing is spent, when there are too few.
    [[nodiscard]] bool spendKnives(int count);
    void receive(const Gift& gift);

    /// Oldest first.
    std::vector<OwnedTool> tools() const;
    std::int64_t addTool(ToolKind kind);
    void removeTool(std::int64_t id);
    void setToolLevel(std::int64_t id, int level);
    std::optional<OwnedTool> toolInSlot(int slot) const;
    /// Takes the slot's present tool out; id 0 leaves it empty.
    void putInSlot(int slot, std::int64_t id);

    /// How many of each treasure id.
    std::map<int, int> treasures() const;
    void addTreasure(int treasure);

    /// Those not yet received, oldest first.
    std::vector<Present> presents() const;
    void addPresent(const Gift& gift);
    void markReceived(std::int64_t present);
    bool hasReceived(std::int64_t present) const;

    /// Replaces the battle before, and gives the new one's key.
    std::string startBattle(int stage, int treasure);
    std::optional<Battle> battle(const std::string& battleKey) const;
    std::optional<Battle> latestBattle() const;
    void saveBattle(const Battle& battle);

    /// Books a store order for this player unless it is booked already, and tells which happened.
    enum class Booking { New, Repeated, SomeoneElses };
    Booking bookOrder(const std::string& orderId);
    /// False when this player has used the code before.
    [[nodiscard]] bool redeemCode(const std::string& code);

    /// Keeps an operation's latest request with its outcome, for when the game sends it again after a lost answer.
    void remember(const std::string& operation, const std::string& request, const std::string& outcome);
    std::optional<std::string> recall(const std::string& operation, const std::string& request) const;

private:
    Account(const Services& services, PlayerId id) : m_services(services), m_id(id) {}

    Database& database() const { return m_services.database; }
    void recoverStamina();

    Services m_services;
    PlayerId m_id;
    Player m_player;
    Player m_saved;
};

} // namespace server
