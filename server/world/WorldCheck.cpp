/*
 * Tests a loaded world against a set of rules and throws a WorldError at the first one broken.
 * Most checks build a Subject that names the entry and pass their conditions to must. checkWorld
 * first makes sure that ids are positive and unique, since later checks look entries up by id and
 * treat 0 as none. Stages and enemies are checked along with their raw records, because some
 * tested keys, such as enemymin or turn, have no field in World.
 */
#include "server/world/WorldCheck.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "data/rules/ToolRules.h"
#include "server/Tuning.h"
#include "server/world/Record.h"
#include "server/world/World.h"

namespace server {
namespace {

constexpr int HoleStep = 10;
constexpr int EquipToolCategory = 2;
constexpr int HighestRarity = 3;
constexpr int MostRivals = 3;
constexpr std::size_t NormalTreasuresPerCategory = 6;
constexpr int LargestId = 9'999'999;

// The map, in points. Its background and icons are drawn by assets/art/world/chart.py.
constexpr int ScreenWidth = 320;
constexpr int MapWidth = 720;
constexpr int AreaIconWidth = 140;
constexpr int OverviewMargin = 70;

/// Whatever is being checked, such as "stage 4".
struct Subject {
    const char* kind;
    int id;

    // The text completes a sentence, as in "stage 4 must give a known category". A failure throws,
    // so the statements after a call can rely on its condition, for instance to dereference a
    // pointer that it tested.
    void must(bool holds, const char* what) const {
        if (!holds) throw WorldError(fmt::format("{} {} must {}", kind, id, what));
    }
};

void checkIds(const char* kind, const auto& list) {
    std::set<int> seen;
    for (const auto& element : list) {
        const Subject subject{kind, element.id};
        subject.must(element.id > 0 && element.id <= LargestId, "have an id of one to seven digits");
        subject.must(seen.insert(element.id).second, "have an id of its own");
    }
}

void checkPrerequisite(const World& world, const Stage& stage) {
    if (stage.prerequisite == 0) return;
    const Subject subject{"stage", stage.id};
    const Stage* earlier = findById(world.stages, stage.prerequisite);
    subject.must(earlier && earlier->family == stage.family, "follow a stage of its own family");
    // The stage itself accounts for one match, so a second stage with the same prerequisite makes
    // the count 2: the chain would fork.
    subject.must(std::ranges::count(world.stages, earlier->id, &Stage::prerequisite) == 1, "be the only successor");
    // Walks back to the first stage, whose prerequisite 0 finds nothing. In a world of three
    // stages, the last of a chain has at most two before it; a third step can only mean a cycle.
    for (std::size_t steps = 0; earlier; earlier = findById(world.stages, earlier->prerequisite))
        subject.must(++steps < world.stages.size(), "not be part of a cycle");
}

// Runs for normal and event stages only. The enemies come from the world, but the limits on how
// many take part are read from the stage's record.
void checkRivals(const World& world, const Stage& stage, const Record& record) {
    const Subject subject{"stage", stage.id};
    int bosses = 0;
    int others = 0;
    for (const Enemy& enemy : world.enemies)
        if (enemy.stage == stage.id) ++(enemy.boss ? bosses : others);
    subject.must(bosses == 1 && others > 0, "have one boss enemy and at least one other");
    const int fewest = record.integer("enemymin");
    const int most = record.integer("enemymax");
    subject.must(1 <= fewest && fewest <= most && most <= MostRivals, "seat one to three rivals");
    subject.must(record.number("movemin") <= record.number("movemax"), "have movemin no greater than movemax");
}

void checkStage(const World& world, const Stage& stage, const Record& record) {
    const Subject subject{"stage", stage.id};
    subject.must(stage.holeMin > 0 && stage.holeMin % HoleStep == 0 && stage.holeMax % HoleStep == 0,
                 "count its holes in tens");
    // With both ends multiples of 10, the narrowest range allowed is one such as 10 to 20.
    subject.must(stage.holeMax >= stage.holeMin + HoleStep, "have holemax at least 10 above holemin");
    subject.must(stage.stamina >= 0 && stage.stamina <= tuning::staminaMax(1), "cost stamina that a player can have");
    for (const Drop& drop : stage.drops)
        subject.must(world.toolLevel(drop.kind) && drop.ratio > 0, "drop known tools at ratios above 0");
    // all_of is true for an empty list, so a stage with no drops at all fails here too.
    subject.must(!std::ranges::all_of(stage.drops, &Drop::rare), "have a drop that is not rare");
    // The middle of the map is 360 and half a screen is 160, so x must lie from 200 to 520.
    subject.must(std::abs(record.number("x") - MapWidth / 2) <= ScreenWidth / 2, "begin on screen when its area opens");

    if (stage.hasTreasures()) {
        subject.must(findById(world.categories, stage.category), "give a known category");
        subject.must(stage.rareRatio > 0, "give its rare treasure sometimes");
        checkPrerequisite(world, stage);
        checkRivals(world, stage, record);
    } else if (stage.family == Family::Boss) {
        // Testing both ends is enough: toolLevel accepts an unbroken run of levels, so those in
        // between exist as well.
        subject.must(stage.rewardLevelMin <= stage.rewardLevelMax &&
                         world.toolLevel({stage.rewardTool, stage.rewardLevelMin}) &&
                         world.toolLevel({stage.rewardTool, stage.rewardLevelMax}),
                     "reward a known tool");
        subject.must(record.integer("turn") > 0, "allow at least one turn");
    }
}

void checkEnemy(const World& world, const Enemy& enemy, const Record& record) {
    const Subject subject{"enemy", enemy.id};
    subject.must(findById(world.stages, enemy.stage), "belong to a known stage");
    subject.must(enemy.str > 0 && enemy.ratio > 0, "have str and ratio above 0");
    subject.must(record.integer("randratio") + record.integer("combodefenceratio") > 0, "have a way to choose a hole");
    for (const ToolKind& kind : enemy.tools) subject.must(world.toolLevel(kind), "use known tools");
}

void checkTools(const World& world) {
    for (const Tool& tool : world.tools) {
        const Subject subject{"tool", tool.id};
        subject.must(!tool.isEquipment() || tool.category == EquipToolCategory, "be of category 1 or 2");
        subject.must(!tool.levels.empty(), "have a level");
        subject.must(tool.rarity >= 0 && tool.rarity <= HighestRarity, "have a rarelevel from 0 to 3");
    }
    // A rarity that can be drawn but has no tool would leave the gacha with nothing to choose
    // from.
    for (const auto& odds : tuning::Gacha)
        Subject{"rarelevel", odds.rarity}.must(std::ranges::count(world.tools, odds.rarity, &Tool::rarity) > 0,
                                               "have a tool for the gacha");
}

void checkCategory(const World& world, const Category& category) {
    const Subject subject{"category", category.id};
    subject.must(category.rareTreasure != 0 && category.normalTreasures.size() == NormalTreasuresPerCategory,
                 "hold one rare and six normal treasures");
    // Boss and online stages keep category 0 and never match, as ids are above 0. The count of one
    // also guarantees that the find below has a result to dereference.
    subject.must(std::ranges::count(world.stages, category.id, &Stage::category) == 1, "belong to exactly one stage");

    const bool isEvent = std::ranges::find(world.stages, category.id, &Stage::category)->family == Family::Event;
    // The range covers gaps too: with event categories 20 and 22, a normal category 21 would count
    // as an event one.
    subject.must(isEvent || !world.eventCategories.contains(category.id), "lie outside the event's range");
    // An event stage's name plate is filed under its category's id, a normal stage's under its own.
    const Stage* namesake = findById(world.stages, category.id);
    subject.must(!isEvent || !namesake || namesake->family != Family::Normal, "not share its id with a normal stage");
    for (const Treasure& treasure : world.treasures)
        if (treasure.category == category.id && !isEvent)
            Subject{"treasure", treasure.id}.must(!world.eventTreasures.contains(treasure.id),
                                                  "lie outside the event's range");
}

void checkPresent(const World& world, const Gift& gift, int number) {
    const Subject subject{"present", number};
    // Each part adds 0 or 1, so the sum is 0 for an empty present and 2 for one with both KP and
    // knives.
    subject.must((gift.kp > 0) + (gift.knives > 0) + gift.hasTool() == 1, "be either KP, knives or a tool");
    subject.must(!gift.hasTool() || world.toolLevel(gift.tool), "be a known tool");
}

void checkGifts(const World& world) {
    int number = 0;
    // Numbers run on from the welcome presents to the campaigns: after three welcome presents, the
    // first campaign is present 4.
    for (const Gift& gift : world.welcomePresents) checkPresent(world, gift, ++number);
    for (const Campaign& campaign : world.campaigns) checkPresent(world, campaign.gift, ++number);
    for (const OwnedTool& tool : world.starter.tools)
        Subject{"starter tool", tool.kind.tool}.must(world.toolLevel(tool.kind) && tool.slot >= 0 &&
                                                         tool.slot <= rules::ReadySlotCount,
                                                     "be a known tool in a slot from 0 to 5");
    if (world.loginBonuses.empty()) throw WorldError("there must be a login bonus");
}

/// The idle sweep of the overview only ever turns back when it is more than two screens wide.
void checkOverview(const World& world, const Record& files) {
    int rightmost = 0;
    for (const Record& area : files.list("areas")) rightmost = std::max(rightmost, area.integer("x"));
    // The limit is 640 - 140 - 70 = 430, so the rightmost area needs an x of at least 431.
    if (rightmost <= 2 * ScreenWidth - AreaIconWidth - OverviewMargin)
        throw WorldError("the areas must spread over more than two screens");
    const Area* shop = findById(world.areas, Area::ShopId);
    Subject{"area", Area::ShopId}.must(shop && shop->family == Family::Normal, "be a normal area, as it is the shop");
}

} // namespace

void checkWorld(const World& world, const Record& files) {
    checkIds("area", world.areas);
    checkIds("stage", world.stages);
    checkIds("enemy", world.enemies);
    checkIds("tool", world.tools);
    checkIds("treasure", world.treasures);
    checkIds("category", world.categories);
    checkIds("smith", world.smiths);
    checkIds("pack", world.packs);

    checkOverview(world, files);
    checkTools(world);
    // The files must be those the world was loaded from; then the id of each record is found and
    // the pointer can be dereferenced.
    for (const Record& record : files.list("stages"))
        checkStage(world, *findById(world.stages, record.integer("id")), record);
    for (const Record& record : files.list("enemies"))
        checkEnemy(world, *findById(world.enemies, record.integer("id")), record);
    for (const Category& category : world.categories) checkCategory(world, category);
    checkGifts(world);
}

} // namespace server
