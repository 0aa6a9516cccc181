#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "server/accounts/Belongings.h"
#include "server/world/Text.h"

namespace server {

class Record;

/// Stored in the accounts by value.
enum class Family { Normal, Boss, Event, Online };

struct Area {
    static constexpr int ShopId = 99;

    int id = 0;
    Family family = Family::Normal;
};

/// One row of a stage's drop table.
struct Drop {
    ToolKind kind;
    int ratio = 0;
    bool rare = false; ///< only in a battle for the rare treasure
};

struct Stage {
    int id = 0;
    int area = 0;
    Family family = Family::Normal;
    int holeMin = 0;
    int holeMax = 0;
    int stamina = 0;
    int kpValue = 0;
    double kpRatio = 0;
    double toolRatio = 0;
    double rareRatio = 0;
    std::vector<Drop> drops;

    // Normal and event stages
    int category = 0;
    int prerequisite = 0;

    // Boss stages
    int requiredRate = 0;
    int rewardTool = 0;
    int rewardLevelMin = 0;
    int rewardLevelMax = 0;

    bool hasTreasures() const { return family == Family::Normal || family == Family::Event; }
};

struct Enemy {
    int id = 0;
    int stage = 0;
    bool boss = false;
    Text name;
    int str = 0;
    int ratio = 0;
    std::vector<ToolKind> tools;
};

struct ToolLevel {
    int str = 0; ///< what using the skill costs
    std::array<int, 5> values{};
};

struct Tool {
    int id = 0;
    int category = 0;
    int skillType = 0;
    int rarity = 0; ///< 0 to 3; the gacha draws from 1 to 3
    int kp = 0;     ///< sale price for each level
    Text name;
    std::vector<ToolLevel> levels; ///< from level 1

    bool isEquipment() const;
    int maxLevel() const { return static_cast<int>(levels.size()); }
};

struct Treasure {
    int id = 0;
    int category = 0;
    int exp = 0;
    bool rare = false;
};

struct Category {
    int id = 0;
    int rareTreasure = 0;
    std::vector<int> normalTreasures;
};

struct Smith {
    int id = 0;
    int kp = 0;
    int success = 0;
    bool costGrows = false;
    bool chanceDrops = false;
    int downPercent = 0;   ///< the share of the failures that lose a level
    int brokenPercent = 0; ///< the share of the failures that lose the tool
};

/// Magic knives as the shop sells them.
struct Pack {
    int id = 0;
    int knives = 0;
    std::string productId;
};

struct Campaign {
    std::string code;
    Text description;
    Gift gift;
};

/// What a new player owns.
struct Starter {
    Gift purse;
    std::vector<OwnedTool> tools;
};

struct IdRange {
    int first = 0;
    int last = 0;

    bool contains(int id) const { return first <= id && id <= last; }
};

/// The world as the server's rules need it, read from the JSON files beside this header. What only the game needs
/// (names, map positions, how rivals think) passes through the `Catalogue` instead.
struct World {
    std::vector<Area> areas;
    std::vector<Stage> stages;
    std::vector<Enemy> enemies;
    std::vector<Tool> tools;
    std::vector<Treasure> treasures;
    std::vector<Category> categories;
    std::vector<Smith> smiths;
    std::vector<Pack> packs;
    std::vector<Campaign> campaigns;
    Starter starter;
    std::vector<Gift> welcomePresents;
    std::vector<Gift> loginBonuses; ///< for the first, second ... day in a row, then from the first again
    IdRange eventCategories;
    IdRange eventTreasures;

    /// Throws a `WorldError` for data that the game could not be played with.
    static World load(const Record& files);

    /// Null when the tool does not exist or has no such level.
    const ToolLevel* toolLevel(ToolKind kind) const;
};

/// The element with that id, or null.
template <class Element>
const Element* findById(const std::vector<Element>& list, std::int64_t id) {
    const auto found = std::ranges::find(list, id, &Element::id);
    return found == list.end() ? nullptr : &*found;
}

} // namespace server
