/*
 * Checks which sections and which background a draw gets for its rarity and its random fractions.
 * Each case scripts the fractions, and the resulting list is flattened into one string for
 * comparison.
 */
#include "tools/gacha/GachaPlayList.h"
#include "tools/gacha/GachaFiles.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int rarity;
    std::vector<double> luck; ///< the random fractions, in the order in which they are drawn
    std::string between;      ///< the sections between "stick" and "open"
    std::string finale;
    std::string background;
};

TEST(GachaPlayList, RarityAndLuckChooseTheFlight) {
    const std::string sky = gacha::SkyBackground, stratosphere = gacha::StratosphereBackground, space;
    // The last fraction of a case decides the jolt, which comes below one half; those before it
    // choose the flight. Values sit close to the borders: at rarity 2, 0.199 stays in the sky and
    // 0.201 goes on to the stratosphere. Rarities 0 and 7 play like 1 and 3.
    const Case cases[] = {
        {1, {0.5}, "jump fly_sky", "rare", sky},
        {1, {0.499}, "jolt jump fly_sky", "rare", sky},
        {2, {0.199, 0.9}, "jump fly_sky", "super", sky},
        {2, {0.201, 0.1}, "jolt jump fly_stop fly_stay fly_strattosphere", "super", stratosphere},
        {3, {0.099, 0.9}, "jump fly_stop fly_stay fly_strattosphere", "hyper", stratosphere},
        {3, {0.101, 0.499, 0.9}, "jump fly_stop fly_stay fly_space", "hyper", space},
        {3, {0.9, 0.5, 0.1}, "jolt jump fly_stop fly_space", "hyper", space},
        {0, {0.9}, "jump fly_sky", "rare", sky},
        {7, {0.9, 0.9, 0.9}, "jump fly_stop fly_space", "hyper", space},
    };
    for (const Case& each : cases) {
        std::size_t drawn = 0;
        // Scales a fraction to 31 bits, so 0.5 becomes 1073741824. Drawing more often than
        // scripted makes at() throw.
        const rules::Chance chance([&] { return static_cast<long>(each.luck.at(drawn++) * 2147483648.0); });
        const auto list = GachaPlayList::draw(static_cast<ZRMGachaToolDataRareType>(each.rarity), chance);

        std::string played;
        // A star marks a looping section, as in "loop* ".
        for (const auto& section : list.sections) played += section.sectionName + (section.loop ? "* " : " ");
        EXPECT_EQ(played, "start loop* stick " + each.between + " open " + each.finale + " " + each.finale + "_loop* " +
                              each.finale + "_loop_fade ");
        EXPECT_EQ(list.background, each.background) << played;
        // Catches a draw that uses fewer fractions than scripted.
        EXPECT_EQ(drawn, each.luck.size()) << played;
    }
}

} // namespace
