// The plain rules, with the dice in the test's hand.

#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "battle/rules/StabPatterns.h"
#include "battle/rules/Tactics.h"

using namespace rules;
using testing::ElementsAre;

namespace {

/// Gives these numbers and then zeros.
Chance scripted(std::deque<long> numbers) {
    // The numbers are held by a shared pointer, so copies of the Chance go on drawing from one
    // queue instead of each starting afresh.
    return Chance([numbers = std::make_shared<std::deque<long>>(numbers)] {
        if (numbers->empty()) return 0L;
        const long next = numbers->front();
        numbers->pop_front();
        return next;
    });
}

/// A barrel from a picture: '.' is open, 'P' the pirate, a digit that player's knife. Spaces part the rows.
struct Sketch {
    // The index is the number of holes so far, so spaces do not count: in "..... 2...." the knife
    // is in hole 5. A player's number must be a single digit.
    explicit Sketch(std::string_view picture) {
        for (const char sign : picture) {
            if (sign == ' ') continue;
            Hole& hole = store.emplace_back(Hole{.holeIndex = static_cast<int>(store.size())});
            if (sign == 'P') hole.holeType = ZRMHoleType::Pirate;
            if (std::isdigit(sign)) hole.putKnife(sign - '0');
            holes.push_back(&hole);
        }
    }

    // A deque keeps its elements in place while it grows, so the pointers in holes stay good. A
    // copied Sketch would still point into the original's store.
    std::deque<Hole> store;
    Holes holes;
};

std::vector<int> indexesOf(const Holes& holes) {
    std::vector<int> indexes;
    for (const Hole* hole : holes) indexes.push_back(hole->holeIndex);
    return indexes;
}

} // namespace

TEST(Barrel, HasTheMinimumPlusTensOrIfRichTheMaximum) {
    // An ordinary barrel stays below the maximum: 20 to 50 gives 20, 30 or 40, and 25 to 34 has no
    // room for a ten. A maximum below the minimum counts as the minimum, and negative numbers give
    // 0.
    const struct {
        int least, most;
        bool rich;
        std::set<int> counts;
    } cases[] = {{20, 50, false, {20, 30, 40}}, {20, 50, true, {50}}, {30, 40, false, {30}}, {25, 34, false, {25}},
                 {30, 10, false, {30}},         {30, 10, true, {30}}, {-5, -1, true, {0}}};
    for (const auto& [least, most, rich, expected] : cases) {
        std::set<int> counts;
        for (long draw = 0; draw < 10; ++draw)
            counts.insert(
                drawHoleCount({.holemin = least, .holemax = most, .drops = {}, .rich = rich}, scripted({draw})));
        EXPECT_EQ(counts, expected) << least << " to " << most;
    }
}

TEST(Barrel, DrawsThePirateThenKPThenToolsFromTheWeightedPool) {
    BarrelRecipe recipe{.kpratio = 0.25f, .kpval = 7, .toolratio = 0.5f, .drops = {}};
    recipe.drops = {{10, 1, 2, false}, {11, 1, 5, true}, {12, 1, 0, false}, {13, 4, 1, false}};
    const Sketch barrel(".....");
    // 6 wraps round the five holes to hole 1. The KP draws go to holes 0, 2, 3 and 4, and only 24
    // is below 25 percent. For tools, 49 passes in hole 0, where 2 falls past the two shares of
    // tool 10 onto tool 13. 50 fails in hole 3; in hole 4, 0 passes and 1 picks tool 10. The rare
    // tool and the one of weight 0 take no part.
    fillBarrel(barrel.holes, recipe, scripted({/* pirate */ 6, /* KP */ 25, 24, 99, 25, /* tools */ 49, 2, 50, 0, 1}));

    const auto& holes = barrel.store;
    EXPECT_EQ(std::tuple(holes[0].holeToolId, holes[0].holeToolLevel), std::tuple(13, 4));
    EXPECT_TRUE(holes[1].hidesPirate());
    EXPECT_EQ(std::tuple(holes[2].holeType, holes[2].holeKP), std::tuple(ZRMHoleType::KP, 7));
    EXPECT_EQ(holes[3].holeType, ZRMHoleType::Plain);
    EXPECT_EQ(holes[4].holeToolId, 10);
}

TEST(Barrel, RareDropsWaitForARichBarrel) {
    for (const bool rich : {false, true}) {
        const Sketch barrel(".");
        // At 100 percent the hole is sure to get a tool if there is one to draw. In an ordinary
        // barrel the rare one is left out, the pool is empty and the id stays 0.
        hideTools(barrel.holes, {.drops = {{11, 1, 5, true}}, .rich = rich}, 100, scripted({}));
        EXPECT_EQ(barrel.store[0].holeToolId, rich ? 11 : 0);
    }
}

TEST(StabPatterns, ReachTheHolesWorkedOutByHand) {
    using enum ZRMSkillType;
    constexpr std::string_view Empty = "..... ..... ..... ..... ..... ..... .....";
    // For Horizontal1 the value is a percentage, with both ends included: this roll passes at 100
    // but not at 98, and a roll of 0 passes even at 0.
    constexpr long HighestRoll = 0x7fffffff;
    const struct {
        ZRMSkillType type;
        int value, tapped;
        std::vector<int> stabbed; ///< in order
        // Used when a pattern has more free holes than the value allows. Multiples2 from hole 17
        // offers 18, 16, 22 and 12: draw 3 takes 12, then draw 1 takes 16 from the remaining
        // three. Holes outside the barrel or already stabbed are not offered.
        std::deque<long> draws = {};
        std::string_view barrel = Empty;
        ZRMSTABRESULT result = ZRMSTABRESULT::Stabbed;
    } cases[] = {
        {Multiples1, 9, 4, {4, 5, 3}},
        {Multiples1, 1, 4, {4, 3}, {1}},
        {Multiples1, 1, 4, {4, 3}, {0}, "..... 2...."},
        {Multiples2, 9, 17, {17, 18, 16, 22, 12}},
        {Multiples2, 2, 17, {17, 12, 16}, {3, 1}},
        {Multiples3, 9, 17, {17, 22, 12, 27, 7}},
        {Multiples3, 2, 2, {2, 7, 12}},
        {Multiples4, 9, 17, {17, 18, 16, 19, 15}},
        {Multiples5, 9, 17, {17, 21, 13, 23, 11}},
        {Multiples6, 9, 17, {17, 22, 12, 27, 7, 2, 32}},
        {Multiples7, 2, 0, {0, 9, 30}, {9, 29}},
        {Multiples7, 9, 0, {0, 2, 4}, {}, ".2.2."},
        {Vertical1, 9, 1, {1, 6, 11}},
        {vertical(2), 3, 1, {1, 6, 11}, {}, "..... ..... ....."},
        {vertical(4), 9, 0, {0, 5, 10, 15, 20, 25}},
        {Horizontal1, 100, 7, {7, 5, 6, 8, 9}, {HighestRoll}},
        {Horizontal1, 0, 7, {7, 5, 6, 8, 9}, {0}},
        {Horizontal1, 98, 7, {7}, {HighestRoll}},
        {Horizontal1, 100, 0, {0, 1, 2}, {}, "..P..", ZRMSTABRESULT::Hit},
        {Multiples4, 9, 2, {2, 3, 1}, {}, ".P...", ZRMSTABRESULT::Hit},
        {Multiples4, 9, 2, {}, {}, "..2..", ZRMSTABRESULT::AlreadyStabbed},
        {Multiples6, 9, std::numeric_limits<int>::max(), {}, {}, Empty, ZRMSTABRESULT::Nothing},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const Sketch barrel(each.barrel);
        Fighter player{.playerNo = 1};
        std::vector<int> stabbed;
        // Plays the part of the battle. The range is checked before the hole is looked up, because
        // a tapped index can lie far outside. Recording a hole after the knife is in makes the
        // first stab, and no later one, count as the turn's own.
        const auto stab = [&](const Stab& one) {
            EXPECT_FALSE(one.useSTR);
            EXPECT_EQ(one.turnStab, stabbed.empty());
            if (one.hole < 0 || one.hole >= std::ssize(barrel.holes)) return ZRMSTABRESULT::Nothing;
            Hole& hole = *barrel.holes[static_cast<std::size_t>(one.hole)];
            if (hole.stabbed) return ZRMSTABRESULT::AlreadyStabbed;
            driveKnife(one, hole, player);
            stabbed.push_back(one.hole);
            return hole.hidesPirate() ? ZRMSTABRESULT::Hit : ZRMSTABRESULT::Stabbed;
        };
        const Move move{each.tapped, player, barrel.holes, scripted(each.draws), stab};
        EXPECT_EQ(makeMove(move, {.type = each.type, .value1 = each.value}), each.result);
        EXPECT_EQ(stabbed, each.stabbed);
    }
    // The longest column reaches 15 rows of five below the tapped hole.
    EXPECT_EQ(patternOffsets(Vertical14).back(), 75);
}

TEST(Tactics, BlocksTheRowThatTheRivalIsClosestToOwning) {
    using enum PirateMode;
    const struct {
        std::string_view barrel;
        PirateMode mode;
        std::vector<int> candidates;
    } cases[] = {
        {"1.... 1.1.. P....", Ignore, {6, 8, 9}},
        {"1.1.. 1.1.. P....", Ignore, {1, 3, 4}},
        {"1.... 1112. P....", Ignore, {1, 2, 3, 4}},
        {"1.1P.", Ignore, {1, 3, 4}},
        {"1.1P.", Avoid, {1, 4}},
        {"1.1P. 11...", Avoid, {7, 8, 9}}, // the pirate makes his row count for less
        {"1.1P.", Aim, {3}},
        {"2.P.. 1.", Avoid, {6}},
        {"2.P..", Avoid, {1, 3, 4}},
        {"11P22", Avoid, {2}},
    };
    for (const auto& [picture, mode, expected] : cases) {
        // Two knives in a row outweigh one, and of equal rows the first is blocked. A row with
        // knives of two players can no longer be owned, so it drops out. Avoid leaves out the
        // pirate's hole unless, as in "11P22", no other is open.
        const Sketch barrel(picture);
        EXPECT_EQ(indexesOf(candidateHoles(barrel.holes, mode, ZRMPLAYER_LOCAL)), expected) << picture;
    }
}

TEST(Tactics, TheHitLevelDecidesWhatIsDoneAboutThePirate) {
    using enum PirateMode;
    // Level 1 avoids the pirate only when isFirst is set, and level 3 even without it. At level 2
    // the draw decides: 5 ignores him and 6 avoids him. Levels outside 0 to 3 are accepted as
    // well, and there a high draw such as 101 can aim at him.
    const std::tuple<int, bool, long, PirateMode> cases[] = {
        {0, true, 0, Ignore}, {1, true, 0, Avoid},  {1, false, 0, Ignore}, {2, true, 5, Ignore}, {2, true, 6, Avoid},
        {3, false, 0, Avoid}, {-1, true, 101, Aim}, {-1, true, 0, Ignore}, {7, true, 1, Ignore}};
    for (const auto& [level, isFirst, draw, mode] : cases)
        EXPECT_EQ(drawPirateMode(HitLevel{level}, isFirst, scripted({draw})), mode) << level << " with " << draw;
}
