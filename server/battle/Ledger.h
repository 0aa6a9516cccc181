#pragma once

#include <optional>
#include <span>
#include <vector>

#include "server/Services.h"
#include "server/battle/Seat.h"

namespace server {

struct Stage;

/// What all the players have found, which goes to the one who finds the pirate.
struct Pot {
    int kp = 0;
    std::vector<ToolKind> tools;

    void add(int found) { kp = rules::saturate(std::int64_t{kp} + found); }
};

/// All that online battles read from the accounts and write to them. Each operation is one transaction, and a failure
/// of the database is its result: it must not stop a room half-way through a move.
namespace ledger {

struct Ticket {
    Seat seat;
    const Stage* stage = nullptr;
};

/// The seat of the player whose keys these are. A battle key opens the door once.
std::optional<Ticket> admit(const Services& services, const frames::Register& keys);

[[nodiscard]] bool useUpItem(const Services& services, const Seat& seat, const OwnedTool& item);
/// Leaving a running battle counts as losing it.
void forfeit(const Services& services, Seat& leaver);
/// Pays the winner, and changes the rates of all who stayed, in their seats too.
[[nodiscard]] bool settle(const Services& services, std::span<Seat> seats, const Seat& winner, const Pot& pot);

} // namespace ledger
} // namespace server
