#pragma once

#include <optional>
#include <span>

#include "server/Services.h"
#include "server/battle/Seat.h"

/// The computer players of online battles. They borrow the names and tools of the world's enemies, and unlike those
/// they do not know where the pirate is.
namespace server::rivals {

/// One who is not in the room yet, as strong as its first member and of about the same rate.
Seat invite(const Services& services, std::span<const Seat> room);

/// The socket of a tool to use before the stab, now and then.
std::optional<ZRMSKILLSOCKET> chooseTool(const Seat& rival, Dice& dice);
/// For a barrel with an open hole.
int chooseHole(const rules::Holes& holes, const rules::Chance& chance);

} // namespace server::rivals
