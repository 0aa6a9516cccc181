/*
 * Turns the records of the world's files into the plain structs of World, then has checkWorld
 * judge the whole. Small read functions build the structs from one record each, and readEach
 * applies them to a list. The order in load matters: stages take their family from the areas, and
 * the event ranges are computed from stages and treasures before the check reads them.
 */
#include "server/world/World.h"

#include <fmt/format.h>

#include "data/rules/ToolRules.h"
#include "server/world/Record.h"
#include "server/world/WorldCheck.h"

namespace server {
namespace {

// The element type follows from what the reader returns. The call to front stands inside decltype
// and is never evaluated, so an empty list simply gives an empty vector.
template <class Reader>
auto readEach(const std::vector<Record>& records, Reader read) {
    std::vector<decltype(read(records.front()))> result;
    for (const Record& record : records) result.push_back(read(record));
    return result;
}

ToolKind readToolKind(const Record& record) {
    return {record.integer("tool"), record.integer("level")};
}

// Amounts that are left out count as 0, but a gift that names a tool must also give its level, or
// readToolKind throws.
Gift readGift(const Record& record) {
    return {record.integerOr("kp", 0), record.integerOr("knife", 0),
            record.has("tool") ? readToolKind(record) : ToolKind{}};
}

Area readArea(const Record& record) {
    static const std::map<std::string, Family> families{
        {"normal", Family::Normal}, {"boss", Family::Boss}, {"event", Family::Event}, {"online", Family::Online}};
    const int id = record.integer("id");
    const auto family = families.find(record.string("family"));
    if (family == families.end()) throw WorldError(fmt::format("area {} is of an unknown family", id));
    return {id, family->second};
}

Drop readDrop(const Record& record) {
    return {readToolKind(record), record.integer("ratio"), record.flag("rare")};
}

// Expects the areas to be loaded already. Fields of other families are left at 0, so a boss stage
// has category 0, which matches no category because checkIds demands ids above 0.
Stage readStage(const Record& record, const std::vector<Area>& areas) {
    Stage stage;
    stage.id = record.integer("id");
    stage.area = record.integer("area");
    const Area* area = findById(areas, stage.area);
    if (!area) throw WorldError(fmt::format("stage {} lies in an unknown area", stage.id));
    stage.family = area->family;
    stage.holeMin = record.integer("holemin");
    stage.holeMax = record.integer("holemax");
    // Online stages may leave the key out, as it is not read for them.
    stage.stamina = stage.family == Family::Online ? 0 : record.integer("stamina");
    stage.kpValue = record.integer("kpval");
    stage.kpRatio = record.number("kpratio");
    stage.toolRatio = record.number("toolratio");
    stage.rareRatio = record.number("rareratio");
    stage.drops = readEach(record.list("drops"), readDrop);
    if (stage.hasTreasures()) {
        stage.category = record.integer("category");
        stage.prerequisite = record.integer("stagecondition");
    } else if (stage.family == Family::Boss) {
        stage.requiredRate = record.integer("reqrate");
        stage.rewardTool = record.integer("tool");
        stage.rewardLevelMin = record.integer("levelmin");
        stage.rewardLevelMax = record.integer("levelmax");
    }
    return stage;
}

Enemy readEnemy(const Record& record) {
    return {.id = record.integer("id"),
            .stage = record.integer("stage"),
            .boss = record.flag("boss"),
            .name = record.text("name"),
            .str = record.integer("str"),
            .ratio = record.integer("ratio"),
            .tools = readEach(record.list("tools"), readToolKind)};
}

/// "str" and "value1" to "value5" are columns with one entry for each level, so levels can have no gaps.
std::vector<ToolLevel> readToolLevels(const Record& record) {
    std::vector<ToolLevel> levels;
    for (const int str : record.integers("str")) levels.push_back({str, {}});
    // Column 0 comes from "value1" and column 4 from "value5". A tool without one of these keys
    // keeps 0 in that column at every level.
    for (std::size_t column = 0; column < ToolLevel{}.values.size(); ++column) {
        const std::string key = fmt::format("value{}", column + 1);
        if (!record.has(key)) continue;
        const std::vector<int> values = record.integers(key);
        // With unequal lengths the loop below would read past the end of values or ignore some of
        // them. Three entries in "str" therefore call for three in each value column that is
        // present.
        if (values.size() != levels.size())
            throw WorldError(fmt::format("tool {} needs one {} for each level", record.integer("id"), key));
        for (std::size_t level = 0; level < levels.size(); ++level) levels[level].values[column] = values[level];
    }
    return levels;
}

Tool readTool(const Record& record) {
    return {.id = record.integer("id"),
            .category = record.integer("category"),
            .skillType = record.integer("type"),
            .rarity = record.integer("rarelevel"),
            .kp = record.integer("kp"),
            .name = record.text("name"),
            .levels = readToolLevels(record)};
}

// One record yields one category and its treasures: the treasures go into the world's flat list
// with the category's id, while the category keeps only their ids.
void readCategory(const Record& record, World& world) {
    Category category;
    category.id = record.integer("id");
    for (const Record& entry : record.list("treasures")) {
        const Treasure treasure{entry.integer("id"), category.id, entry.integer("exp"), entry.flag("rare")};
        // A rareTreasure of 0 means that none has been found yet, which works because checkIds
        // later refuses treasures with id 0.
        if (treasure.rare && category.rareTreasure != 0)
            throw WorldError(fmt::format("category {} has more than one rare treasure", category.id));
        if (treasure.rare)
            category.rareTreasure = treasure.id;
        else
            category.normalTreasures.push_back(treasure.id);
        world.treasures.push_back(treasure);
    }
    world.categories.push_back(category);
}

Smith readSmith(const Record& record) {
    return {.id = record.integer("id"),
            .kp = record.integer("kp"),
            .success = record.integer("success"),
            .costGrows = record.flag("changekp"),
            .chanceDrops = record.flag("changesuccess"),
            .downPercent = record.integer("down"),
            .brokenPercent = record.integer("broken")};
}

Pack readPack(const Record& record) {
    return {record.integer("id"), record.integer("knife"), record.string("productid")};
}

Campaign readCampaign(const Record& record) {
    return {record.string("code"), record.text("description"), readGift(record.child("gift"))};
}

Starter readStarter(const Record& record) {
    const auto readTool = [](const Record& tool) { return OwnedTool{0, readToolKind(tool), tool.integer("ready")}; };
    // The keys of the purse stand beside the list of tools in the same object.
    return {readGift(record), readEach(record.list("tools"), readTool)};
}

// A last of 0 marks a range that is still empty, so ids must be above 0. From {0, 0}, id 12 gives
// {12, 12}, and id 9 then gives {9, 12}.
void widen(IdRange& range, int id) {
    range = range.last == 0 ? IdRange{id, id} : IdRange{std::min(range.first, id), std::max(range.last, id)};
}

// The ranges span from the lowest to the highest id and take in whatever lies between, which is
// why checkCategory keeps the categories and treasures of normal stages out of them.
void findEventRanges(World& world) {
    for (const Stage& stage : world.stages) {
        if (stage.family != Family::Event) continue;
        widen(world.eventCategories, stage.category);
        for (const Treasure& treasure : world.treasures)
            if (treasure.category == stage.category) widen(world.eventTreasures, treasure.id);
    }
}

} // namespace

bool Tool::isEquipment() const {
    // Whatever is not a use tool counts as equipment, even an unknown category; checkTools refuses
    // those.
    return category != rules::UseToolCategory;
}

World World::load(const Record& files) {
    World world;
    world.areas = readEach(files.list("areas"), readArea);
    world.stages = readEach(files.list("stages"), [&](const Record& stage) { return readStage(stage, world.areas); });
    world.enemies = readEach(files.list("enemies"), readEnemy);
    world.tools = readEach(files.list("tools"), readTool);
    for (const Record& category : files.list("treasures")) readCategory(category, world);
    world.smiths = readEach(files.list("smiths"), readSmith);
    world.packs = readEach(files.list("packs"), readPack);

    const Record gifts = files.child("gifts");
    world.campaigns = readEach(gifts.list("campaigns"), readCampaign);
    world.starter = readStarter(gifts.child("starter"));
    world.welcomePresents = readEach(gifts.list("welcome"), readGift);
    world.loginBonuses = readEach(gifts.list("login"), readGift);

    findEventRanges(world);
    checkWorld(world, files);
    return world;
}

const ToolLevel* World::toolLevel(ToolKind kind) const {
    const Tool* tool = findById(tools, kind.tool);
    // The bounds are tested before the subtraction turns a level into an index, since the vector
    // starts at 0 and the levels at LowestToolLevel.
    if (!tool || kind.level < rules::LowestToolLevel || kind.level > tool->maxLevel()) return nullptr;
    return &tool->levels[static_cast<std::size_t>(kind.level - rules::LowestToolLevel)];
}

} // namespace server
