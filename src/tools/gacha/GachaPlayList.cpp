/*
 * Turns a tool's rarity and a few rolls into the ordered sections of the gacha's show. The flight
 * is chosen first, then the jolt, and the list is put together around them.
 */
#include "tools/gacha/GachaPlayList.h"

#include "tools/gacha/GachaFiles.h"

#include <algorithm>

namespace {

using Cue = ZRMGachaAnimLayerSectionData::Cue;
using Rarity = ZRMGachaToolDataRareType;

struct Flight {
    std::vector<std::string> sections;
    std::string background;
};

Flight chooseFlight(Rarity rarity, const rules::Chance& chance) {
    const Flight sky{{"fly_sky"}, gacha::SkyBackground};
    const Flight stratosphere{{"fly_stop", "fly_stay", "fly_strattosphere"}, gacha::StratosphereBackground};
    const Flight spaceAfterAWait{{"fly_stop", "fly_stay", "fly_space"}, {}};
    const Flight spaceAtOnce{{"fly_stop", "fly_space"}, {}};

    if (rarity == Rarity::Rare) return sky;
    if (rarity == Rarity::Super) return chance.roll() < 20 ? sky : stratosphere;
    // Up to two rolls: with 12 and then 60, the first is not below 10 and the second not below 50,
    // so the pirate flies to space without the wait.
    if (chance.roll() < 10) return stratosphere;
    return chance.roll() < 50 ? spaceAfterAWait : spaceAtOnce;
}

std::string finaleOf(Rarity rarity) {
    return rarity == Rarity::Hyper ? "hyper" : rarity == Rarity::Super ? "super" : "rare";
}

} // namespace

GachaPlayList GachaPlayList::draw(Rarity rarity, const rules::Chance& chance) {
    // A rarity out of range becomes the nearest valid one, so that flight, finale and cue agree.
    rarity = std::clamp(rarity, Rarity::Rare, Rarity::Hyper);
    const Flight flight = chooseFlight(rarity, chance);
    const bool jolts = chance.roll() < 50;
    const std::string finale = finaleOf(rarity);

    // "stick" must stay third, at `StabIndex`, because the stab jumps there. The optional jolt
    // therefore comes after it.
    GachaPlayList list{{{"start", Cue::OfferSword}, {"loop", Cue::None, true}, {"stick"}}, flight.background};
    if (jolts) list.sections.push_back({"jolt"});
    list.sections.push_back({"jump", Cue::Pop});
    for (const std::string& name : flight.sections) list.sections.push_back({name});
    list.sections.push_back({"open", Cue::Bell});
    list.sections.push_back({finale, rarity == Rarity::Hyper ? Cue::GrandFanfare : Cue::Fanfare});
    list.sections.push_back({finale + "_loop", Cue::AwaitTap, true});
    list.sections.push_back({finale + "_loop_fade", Cue::End});
    return list;
}
