/*
 * Answers the requests about the player himself: registering, signing in, his status, treasures,
 * contact details, name, push key and stamina. The status and stamina answers are built in layers:
 * `progressFields` adds the level to what `staminaFields` gives, and `staminaFields` also notes
 * the stamina it has told, which `onStaminaRemain` compares with later. A login day is counted in
 * `login` alone; `getStatus` only reports through "relogin" that one is due.
 */
#include <fmt/format.h>

#include "data/rules/LevelRules.h"
#include "server/Clock.h"
#include "server/Tuning.h"
#include "server/Utf8.h"
#include "server/api/Operations.h"
#include "server/world/Catalogue.h"

namespace server::operations {
namespace {

constexpr int LongestNickname = 10; // characters, as in the game's dialog
// Counted in bytes, unlike the nickname's limit.
constexpr std::size_t LongestPushKey = 4096;

/// Every name that the server takes goes through here: the game's dialog sends one to ten characters, and never a
/// control character; anything else, bytes that are not text included, would reach other players and every answer.
const std::string& nickname(const Call& call) {
    const std::string& name = call.text("nickname");
    const std::optional<int> length = countPrintable(name);
    require(length && *length > 0 && *length <= LongestNickname,
            "invalid nickname: it must be 1 to 10 characters of UTF-8 text, without control characters");
    return name;
}

/// A clock that was put back does not make a new day.
bool isNewDay(Call& call) {
    // An account that has no login day yet is due one, whatever its `loginDay` holds.
    return call.player().totalLoginDays == 0 || call.clock.day() > call.player().loginDay;
}

// Call it only while `isNewDay` holds: a second call on the same day would count that day twice
// and start the series at 1 again.
Gift countLoginDay(Call& call) {
    Player& player = call.player();
    const std::int64_t today = call.clock.day();
    // With `loginDay` 100 and a series of 3, a login on day 101 makes it 4, and one on day 102
    // makes it 1.
    player.serialLoginDays = today == player.loginDay + 1 ? player.serialLoginDays + 1 : 1;
    ++player.totalLoginDays;
    player.loginDay = today;
    const auto& bonuses = call.world.loginBonuses;
    // The series starts at 1 and the table at 0, and the table repeats: with seven bonuses, the
    // seventh day takes index 6 and the eighth index 0.
    return bonuses[static_cast<std::size_t>(player.serialLoginDays - 1) % bonuses.size()];
}

} // namespace

Fields staminaFields(Call& call) {
    Account& account = call.account();
    account.player().staminaTold = account.player().stamina;
    return {{"stamina", account.player().stamina},
            {"staminamax", account.staminaMax()},
            {"remain", account.secondsToNextStamina()}};
}

Fields progressFields(Call& call) {
    const int level = call.account().level();
    // "shortexp" is what is still lacking for the next level: if that begins at 500 and the player
    // has 420, it is 80.
    return staminaFields(call) + Fields{{"level", level},
                                        {"exp", call.player().exp},
                                        {"shortexp", rules::expWithLevel(level + 1) - call.player().exp},
                                        {"relogin", isNewDay(call)}};
}

Fields regist(Call& call) {
    return {{"key", Account::create(call, nickname(call))}};
}

Fields login(Call& call) {
    call.signIn(call.text("key"));
    Player& player = call.player();
    // Without "lang" the stored language stays; a value other than "ja" means English.
    if (call.has("lang")) player.language = call.text("lang") == "ja" ? Language::Japanese : Language::English;

    // A further login on the same day changes no counter and gets an empty gift, so the answer has
    // the same fields either way.
    const Gift bonus = isNewDay(call) ? countLoginDay(call) : Gift{};
    call.account().receive(bonus);
    return {{"SerialLoginDays", player.serialLoginDays},
            {"TotalLoginDays", player.totalLoginDays},
            {"KP", bonus.kp},
            {"Knife", bonus.knives}};
}

Fields getStatus(Call& call) {
    const Account& account = call.account();
    const Player& player = account.player();
    // "icode" pads the id to at least seven digits: 42 gives Z0000042, and a longer id is kept
    // whole.
    const Fields status{{"id", account.id()},
                        {"nickname", player.nickname},
                        {"kp", player.kp},
                        {"rate", player.rate},
                        {"knife", account.knives()},
                        {"toolmax", player.toolMax},
                        {"icode", fmt::format("Z{:07}", account.id())},
                        {"pushkey", player.pushKey}};
    return {{"zoruma", status + progressFields(call)}};
}

Fields getZorumaTreasure(Call& call) {
    Rows list;
    for (const auto& [id, count] : call.account().treasures()) list.push_back({{"no", id}, {"count", count}});
    return {{"list", list}};
}

Fields getContactInfo(Call& call) {
    const Catalogue& catalogue = call.catalogue();
    return {{"toaddress", catalogue.contactAddress},
            {"subject", catalogue.contactSubject},
            {"body", catalogue.contactBody + std::to_string(call.account().id())}};
}

Fields registPushKey(Call& call) {
    const std::string& key = call.text("pushkey");
    // Only whether the text can be counted matters here, not the count itself, so a count of zero
    // passes, as it does not for a nickname.
    require(key.size() <= LongestPushKey && countPrintable(key), "invalid pushkey");
    call.player().pushKey = key;
    return {};
}

Fields onZorumaNickNameChange(Call& call) {
    call.player().nickname = nickname(call);
    return {{"nickname", call.player().nickname}};
}

Fields onStaminaRemain(Call& call) {
    const Player& player = call.player();
    // This must be worked out before `staminaFields` sets `staminaTold` to the present stamina,
    // after which the first comparison could never be true.
    const bool granted = player.stamina > player.staminaTold || player.stamina == call.account().staminaMax();
    return staminaFields(call) + Fields{{"result", granted}};
}

Fields onStaminaRecoverFull(Call& call) {
    const int full = call.account().staminaMax();
    // A player who is already full pays nothing. Paying comes first, so a refusal there leaves the
    // stamina as it was.
    if (call.player().stamina < full) call.payKnives(tuning::RefillPrice);
    call.player().stamina = full;
    return staminaFields(call);
}

} // namespace server::operations
