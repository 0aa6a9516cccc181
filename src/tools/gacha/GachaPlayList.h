#pragma once

#include "battle/rules/Chance.h"
#include "tools/gacha/ZRMGachaToolData.h"

#include <string>
#include <vector>

/// One section of the gacha's animation, and what the game does as it begins.
struct ZRMGachaAnimLayerSectionData {
    /// `Cheer` is the crowd alone, for a section that wants it; the finales cheer with their fanfare.
    enum class Cue { None, OfferSword, Pop, Bell, Fanfare, GrandFanfare, AwaitTap, End, Cheer };

    std::string sectionName;
    Cue cue = Cue::None;
    /// A looped section holds the list until the player acts.
    bool loop = false;
};

/// The show for one draw. The rarer the tool, the higher the pirate tends to fly; but now and then he stays low, so
/// that the finale can still surprise.
struct GachaPlayList {
    /// Where the stab goes on, whichever of the sections before it is playing.
    static constexpr std::size_t StabIndex = 2;

    static GachaPlayList draw(ZRMGachaToolDataRareType rarity, const rules::Chance& chance = rules::Chance());

    std::vector<ZRMGachaAnimLayerSectionData> sections;
    /// The view in which the flight ends; empty for space, which is the animation's own.
    std::string background;
};
