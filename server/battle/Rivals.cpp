/*
 * Makes up a computer player and picks his moves. invite builds a seat without a socket from an
 * enemy whose name is not in the room yet; chooseTool and chooseHole then decide by chance from
 * the seat's tools and the open holes. Nothing is kept between calls.
 */
#include "server/battle/Rivals.h"

#include "server/Dice.h"
#include "server/world/World.h"

namespace server::rivals {
namespace {

constexpr int FirstRivalId = 2'000'000'000; ///< far above every account's
constexpr int RateSpread = 15;
constexpr int ToolPercent = 25;

} // namespace

Seat invite(const Services& services, std::span<const Seat> room) {
    std::vector<const Enemy*> strangers;
    for (const Enemy& enemy : services.world.enemies)
        if (std::ranges::none_of(room, [&](const Seat& seat) { return seat.name.en == enemy.name.en; }))
            strangers.push_back(&enemy);
    // With every name taken the first enemy serves again, so the world needs at least one.
    const Enemy& enemy = strangers.empty() ? services.world.enemies.at(0) : *services.dice.anyOf(strangers);

    Seat rival;
    rival.isRival = true;
    rival.userId = FirstRivalId;
    while (std::ranges::count(room, rival.userId, &Seat::userId) > 0) ++rival.userId;
    rival.name = enemy.name;
    rival.str = rival.strMax = room.front().strMax;
    // A first member with a rate of 10 and a draw of -15 gives 0, not -5.
    rival.rate = std::max(room.front().rate + services.dice.between(-RateSpread, RateSpread), 0);
    if (!enemy.tools.empty()) rival.tools[ZRMSKILLSOCKET::First].kind = services.dice.anyOf(enemy.tools);
    return rival;
}

std::optional<ZRMSKILLSOCKET> chooseTool(const Seat& rival, Dice& dice) {
    if (rival.tools.empty() || rival.hasActiveSkill() || !dice.percent(ToolPercent)) return std::nullopt;
    return rival.tools.begin()->first;
}

int chooseHole(const rules::Holes& holes, const rules::Chance& chance) {
    return chance.anyOf(rules::openHoles(holes))->holeIndex;
}

} // namespace server::rivals
