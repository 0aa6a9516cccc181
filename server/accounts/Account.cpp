/*
 * Keeps one player's account in the database. The single values are loaded into memory as a
 * `Player`, changed there and written back by `save`, while tools, treasures, presents, battles
 * and orders are read and written directly, under the player's id. Loading runs from the login
 * key's hash to the id, then to the row, then through stamina recovery, and last takes the
 * snapshot with which `save` later compares. Without a `save`, changes to the single values are
 * lost though the direct ones have been made. Battle keys, booked orders and remembered requests
 * let a repeated call be recognised.
 */
#include "server/accounts/Account.h"

#include "data/rules/LevelRules.h"
#include "server/Clock.h"
#include "server/Tuning.h"
#include "server/accounts/Database.h"
#include "server/accounts/Keys.h"
#include "server/world/World.h"

namespace server {
namespace {

// A macro, so that the list can be joined to the string literals of both queries. Its order must
// match `columnsOf`, and `save` needs one question mark for each column; two swapped columns of
// like type would mix up values without an error.
#define PLAYER_COLUMNS                                                                                                 \
    "nickname, language, push_key, kp, exp, rate, free_knives, bought_knives, "                                        \
    "tool_max, "                                                                                                       \
    "stamina, stamina_since, stamina_told, login_day, serial_days, total_days"

// The tuple holds references: `byId` loads through them into the player, and `save` reads the
// values from them.
auto columnsOf(Player& p) {
    return std::tie(p.nickname, p.language, p.pushKey, p.kp, p.exp, p.rate, p.freeKnives, p.boughtKnives, p.toolMax,
                    p.stamina, p.staminaSince, p.staminaTold, p.loginDay, p.serialLoginDays, p.totalLoginDays);
}

} // namespace

// The row goes in first with nothing but the key's hash, because tools and presents need the
// player's id. Just the hash is stored, so the returned key cannot be read from the database
// again.
std::string Account::create(const Services& services, const std::string& nickname) {
    const std::string key = makeKey();
    services.database.run("INSERT INTO players (key_hash) VALUES (?)", hashKey(key));

    Account account(services, services.database.lastInsertedId());
    account.m_player.nickname = nickname;
    account.m_player.toolMax = tuning::FirstBoxSize;
    // The experience is still 0 here, so this is the maximum of the starting level. `staminaSince`
    // can stay 0: the first load finds the stamina full and moves it to the present.
    account.m_player.stamina = account.staminaMax();
    account.receive(services.world.starter.purse);
    for (const OwnedTool& tool : services.world.starter.tools) account.putInSlot(tool.slot, account.addTool(tool.kind));
    for (const Gift& gift : services.world.welcomePresents) account.addPresent(gift);
    account.save();
    return key;
}

std::optional<Account> Account::byKey(const Services& services, const std::string& loginKey) {
    const auto id = services.database.value<PlayerId>("SELECT id FROM players WHERE key_hash = ?", hashKey(loginKey));
    return id ? byId(services, *id) : std::nullopt;
}

std::optional<Account> Account::byId(const Services& services, PlayerId id) {
    Account account(services, id);
    if (!services.database.rowInto(columnsOf(account.m_player), "SELECT " PLAYER_COLUMNS " FROM players WHERE id = ?",
                                   id))
        return std::nullopt;
    // Recovery follows from the stored values and the time, so by itself it is no reason to write.
    account.recoverStamina();
    // Taken after the recovery, so that recovery alone makes no difference to `save`. Once another
    // value changes, the recovered stamina is written along with it.
    account.m_saved = account.m_player;
    return account;
}

void Account::save() {
    if (m_player == m_saved) return;
    const auto store = [&](const auto&... values) {
        database().run("UPDATE players SET (" PLAYER_COLUMNS ") = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                       "WHERE id = ?",
                       values..., m_id);
    };
    // Unpacks the tuple into one argument for each question mark; the id follows as the last.
    std::apply(store, columnsOf(m_player));
    m_saved = m_player;
}

int Account::level() const {
    return rules::levelWithExp(m_player.exp);
}

// However many levels are gained at once, the stamina is filled once, to the maximum of the level
// reached. The old level has to be read before the experience is added.
void Account::gainExp(int exp) {
    const int before = level();
    m_player.exp += exp;
    if (level() > before) m_player.stamina = staminaMax();
}

int Account::staminaMax() const {
    return tuning::staminaMax(level());
}

int Account::secondsToNextStamina() const {
    if (m_player.stamina >= staminaMax()) return 0;
    // With `staminaSince` at 1000 and the clock at 1100, 1000 + 180 - 1100 leaves 80 seconds. The
    // clock may have passed the due time since the account was loaded; the result is then 1, as 0
    // would mean full.
    const std::int64_t remaining = m_player.staminaSince + tuning::SecondsPerStamina - m_services.clock.seconds();
    return static_cast<int>(std::max<std::int64_t>(remaining, 1));
}

// Turns the time since `staminaSince` into whole points and keeps the rest. With 5 stamina since
// second 1000 and the clock at 1400, 400 / 180 gives 2 points: the stamina becomes 7 and
// `staminaSince` 1360, so 40 seconds already count towards the next point.
void Account::recoverStamina() {
    const std::int64_t now = m_services.clock.seconds();
    if (now < m_player.staminaSince) {
        // The clock was put back. Stored at once, or the wait would begin anew with every call.
        m_player.staminaSince = now;
        // Leaving this to `save` would not work: `byId` takes its snapshot afterwards, with the
        // new value already in it, so no change would be seen.
        database().run("UPDATE players SET stamina_since = ? WHERE id = ?", now, m_id);
    }
    const std::int64_t points = (now - m_player.staminaSince) / tuning::SecondsPerStamina;
    // Added and capped in 64 bits before the cast, so a very long absence cannot overflow. The cap
    // also lowers stamina that lies above the maximum.
    m_player.stamina = static_cast<int>(std::min<std::int64_t>(m_player.stamina + points, staminaMax()));
    // At full stamina the start moves along with the clock, so no time is saved up for after the
    // next spending.
    m_player.staminaSince =
        m_player.stamina == staminaMax() ? now : m_player.staminaSince + points * tuning::SecondsPerStamina;
}

// With 3 free and 5 bought knives, spending 4 takes all 3 free ones and 1 bought one, and leaves 4
// bought.
bool Account::spendKnives(int count) {
    if (knives() < count) return false;
    const int free = std::min(count, m_player.freeKnives);
    m_player.freeKnives -= free;
    m_player.boughtKnives -= count - free;
    return true;
}

// Points and knives wait in memory for `save`, but the tool is inserted at once. Knives from a
// gift count as free.
void Account::receive(const Gift& gift) {
    m_player.kp += gift.kp;
    m_player.freeKnives += gift.knives;
    if (gift.hasTool()) addTool(gift.tool);
}

std::vector<OwnedTool> Account::tools() const {
    std::vector<OwnedTool> tools;
    for (const auto& [id, tool, level, slot] : database().rows<std::int64_t, int, int, int>(
             "SELECT id, tool, level, slot FROM tools WHERE player = ? ORDER BY "
             "id",
             m_id))
        tools.push_back({id, {tool, level}, slot});
    return tools;
}

// Does not look at `toolMax`; a caller that wants to respect the box's size has to check it first.
std::int64_t Account::addTool(ToolKind kind) {
    database().run("INSERT INTO tools (player, tool, level, slot) VALUES (?, ?, ?, 0)", m_id, kind.tool, kind.level);
    return database().lastInsertedId();
}

void Account::removeTool(std::int64_t id) {
    // The player is part of the condition here and in the other updates by id, so somebody else's
    // id matches no row and changes nothing.
    database().run("DELETE FROM tools WHERE player = ? AND id = ?", m_id, id);
}

void Account::setToolLevel(std::int64_t id, int level) {
    database().run("UPDATE tools SET level = ? WHERE player = ? AND id = ?", level, m_id, id);
}

std::optional<OwnedTool> Account::toolInSlot(int slot) const {
    for (const OwnedTool& tool : tools())
        if (tool.slot == slot) return tool;
    return std::nullopt;
}

void Account::putInSlot(int slot, std::int64_t id) {
    // The old tool must leave first; the other way round, this would take out the new one too. For
    // slot 0 this changes nothing, and the second update then just puts the tool back in the box.
    database().run("UPDATE tools SET slot = 0 WHERE player = ? AND slot = ?", m_id, slot);
    database().run("UPDATE tools SET slot = ? WHERE player = ? AND id = ?", slot, m_id, id);
}

std::map<int, int> Account::treasures() const {
    std::map<int, int> counts;
    for (const auto& [treasure, count] :
         database().rows<int, int>("SELECT treasure, count FROM treasures WHERE player = ?", m_id))
        counts[treasure] = count;
    return counts;
}

void Account::addTreasure(int treasure) {
    // The first copy inserts a row with count 1, and each further one raises that count, so a
    // treasure without a row is one the player does not have.
    database().run("INSERT INTO treasures VALUES (?, ?, 1) ON CONFLICT DO UPDATE "
                   "SET count = count + 1",
                   m_id, treasure);
}

std::vector<Present> Account::presents() const {
    std::vector<Present> presents;
    for (const auto& [id, kp, knives, tool, level] : database().rows<std::int64_t, int, int, int, int>(
             "SELECT id, kp, knives, tool, level FROM presents WHERE player = ? "
             "AND NOT received ORDER BY id",
             m_id))
        presents.push_back({id, {kp, knives, {tool, level}}});
    return presents;
}

void Account::addPresent(const Gift& gift) {
    database().run("INSERT INTO presents (player, kp, knives, tool, level) "
                   "VALUES (?, ?, ?, ?, ?)",
                   m_id, gift.kp, gift.knives, gift.tool.tool, gift.tool.level);
}

void Account::markReceived(std::int64_t present) {
    // The row is marked and not deleted, so that `hasReceived` can still recognise the present
    // later.
    database().run("UPDATE presents SET received = 1 WHERE player = ? AND id = ?", m_id, present);
}

bool Account::hasReceived(std::int64_t present) const {
    // A present that does not exist or belongs to another player gives no value, which is not
    // equal to true. False therefore does not prove that the present is waiting.
    return database().value<bool>("SELECT received FROM presents WHERE player = ? AND id = ?", m_id, present) == true;
}

std::string Account::startBattle(int stage, int treasure) {
    const std::string key = makeKey();
    // Must come before `saveBattle`, which only updates an existing row. The new hash takes the
    // old one's place, so the earlier battle's key stops working.
    database().run("REPLACE INTO battles (player, key_hash) VALUES (?, ?)", m_id, hashKey(key));
    saveBattle({.stage = stage, .treasure = treasure});
    return key;
}

std::optional<Battle> Account::battle(const std::string& battleKey) const {
    const auto keyHash = database().value<std::string>("SELECT key_hash FROM battles WHERE player = ?", m_id);
    // Without a battle there is no hash to equal, so that case gives nothing, just as a wrong or
    // outdated key does.
    return keyHash == hashKey(battleKey) ? latestBattle() : std::nullopt;
}

std::optional<Battle> Account::latestBattle() const {
    Battle b;
    const bool found = database().rowInto(
        std::tie(b.stage, b.treasure, b.phase, b.stageKnives, b.areaKnives, b.reward.tool, b.reward.level),
        "SELECT stage, treasure, phase, stage_knives, area_knives, reward_tool, reward_level FROM battles "
        "WHERE player = ?",
        m_id);
    return found ? std::optional(b) : std::nullopt;
}

// Leaves the key's hash alone, so one key stays good through all the phases of a battle.
void Account::saveBattle(const Battle& b) {
    database().run("UPDATE battles SET stage = ?, treasure = ?, phase = ?, "
                   "stage_knives = ?, area_knives = ?, "
                   "reward_tool = ?, reward_level = ? WHERE player = ?",
                   b.stage, b.treasure, b.phase, b.stageKnives, b.areaKnives, b.reward.tool, b.reward.level, m_id);
}

Account::Booking Account::bookOrder(const std::string& orderId) {
    // An order id that is already there makes the insert do nothing and report no changed row;
    // only then is the buyer looked up, to tell a repeat from another player's order.
    if (database().run("INSERT OR IGNORE INTO orders VALUES (?, ?)", orderId, m_id) > 0) return Booking::New;
    const auto buyer = database().value<PlayerId>("SELECT player FROM orders WHERE id = ?", orderId);
    return buyer == m_id ? Booking::Repeated : Booking::SomeoneElses;
}

bool Account::redeemCode(const std::string& code) {
    // The row holds player and code together, so one player's use does not spend the code for
    // others.
    return database().run("INSERT OR IGNORE INTO redeemed_codes VALUES (?, ?)", m_id, code) > 0;
}

void Account::remember(const std::string& operation, const std::string& request, const std::string& outcome) {
    database().run("REPLACE INTO last_requests VALUES (?, ?, ?, ?)", m_id, operation, request, outcome);
}

std::optional<std::string> Account::recall(const std::string& operation, const std::string& request) const {
    // The request must equal the remembered one exactly. A different request finds nothing and so
    // is not mistaken for a repeat.
    return database().value<std::string>("SELECT outcome FROM last_requests WHERE player = ? AND operation = ? "
                                         "AND request = ?",
                                         m_id, operation, request);
}

} // namespace server
