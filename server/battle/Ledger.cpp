/*
 * Carries results between online battles and the stored accounts. `admit` turns a pair of keys
 * into a seat filled from the account; the other operations find the account again by the seat's
 * `userId` and write back used items, losses and winnings. All of them run their work through
 * `inTransaction`, which turns an exception into a plain false.
 */
#include "server/battle/Ledger.h"

#include <fmt/format.h>

#include "data/rules/LevelRules.h"
#include "data/rules/ToolRules.h"
#include "server/Tuning.h"
#include "server/Utf8.h"
#include "server/accounts/Account.h"
#include "server/accounts/Database.h"
#include "server/world/World.h"

namespace server::ledger {
namespace {

// `work` may return early, as in `admit`, and the transaction is still committed; only an
// exception skips the commit.
bool inTransaction(const Services& services, const std::function<void()>& work) {
    try {
        Transaction transaction(services.database);
        work();
        transaction.commit();
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "server: an online battle could not reach the accounts: {}\n", failure.what());
        return false;
    }
}

Account accountOf(const Services& services, const Seat& seat) {
    // Throws if the account does not exist, so call it only inside `inTransaction`, which catches
    // that.
    return Account::byId(services, seat.userId).value();
}

Seat seatOf(const Account& account) {
    const Player& player = account.player();
    Seat seat;
    seat.userId = static_cast<int>(account.id());
    // A name stored before names were checked may hold bytes that are not text: the others' games get it mended.
    const std::string name = validUtf8(player.nickname, frames::LongestName);
    seat.name = {name, name};
    seat.language = player.language;
    seat.rate = player.rate;
    // Everyone starts with full strength for his level.
    seat.str = seat.strMax = rules::strWithLevel(account.level());
    for (int slot = 1; slot <= rules::ReadySlotCount; ++slot)
        if (const auto tool = account.toolInSlot(slot)) seat.tools[ZRMSKILLSOCKET{slot}] = *tool;
    return seat;
}

void changeRate(Account& account, Seat& seat, int change) {
    // The sum is made in 64 bits so that it cannot overflow, and a rate never falls below zero: 5
    // with a change of -10 gives 0.
    seat.rate = account.player().rate = std::max(rules::saturate(std::int64_t{account.player().rate} + change), 0);
    account.save();
}

} // namespace

std::optional<Ticket> admit(const Services& services, const frames::Register& keys) {
    std::optional<Ticket> ticket;
    const bool isStored = inTransaction(services, [&] {
        std::optional<Account> account = Account::byKey(services, keys.loginKey);
        std::optional<Battle> battle = account ? account->battle(keys.battleKey) : std::nullopt;
        const Stage* stage = battle ? findById(services.world.stages, battle->stage) : nullptr;
        // Without an account or a battle there is no stage either, so this one test also guards
        // `battle` below.
        if (!stage || stage->family != Family::Online || battle->phase != Battle::Phase::Started) return;
        // Ended as soon as the player is let in, so the same battle key finds no started battle
        // the next time.
        battle->phase = Battle::Phase::Ended;
        account->saveBattle(*battle);
        ticket = Ticket{seatOf(*account), stage};
    });
    // The ticket is filled before the commit, so it counts only if the commit succeeded.
    return isStored ? ticket : std::nullopt;
}

bool useUpItem(const Services& services, const Seat& seat, const OwnedTool& item) {
    return inTransaction(services, [&] { accountOf(services, seat).removeTool(item.id); });
}

void forfeit(const Services& services, Seat& leaver) {
    inTransaction(services, [&] {
        Account account = accountOf(services, leaver);
        changeRate(account, leaver, -tuning::RateForLosing);
    });
}

bool settle(const Services& services, std::span<Seat> seats, const Seat& winner, const Pot& pot) {
    // The winner is taken off the count of people: three people and one rival make two beaten.
    // Those who left early still count.
    const auto peopleBeaten = static_cast<int>(std::ranges::count(seats, false, &Seat::isRival)) - 1;
    return inTransaction(services, [&] {
        for (Seat& seat : seats) {
            // Rivals have no account, and those who left have already lost their rate in
            // `forfeit`.
            if (!seat.isConnected()) continue;
            Account account = accountOf(services, seat);
            // Compared by address, so `winner` must be an element of `seats` and not a copy.
            if (&seat == &winner) {
                account.player().kp += pot.kp;
                for (const ToolKind& tool : pot.tools) account.addTool(tool);
                // Comes last because it also saves the account, with the winnings added above.
                changeRate(account, seat, tuning::RateForWinning + tuning::RatePerPersonBeaten * peopleBeaten);
            } else {
                changeRate(account, seat, -tuning::RateForLosing);
            }
        }
    });
}

} // namespace server::ledger
