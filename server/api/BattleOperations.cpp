#include "battle/rules/Stab.h"
#include "data/rules/ToolRules.h"
#include "server/Clock.h"
#include "server/Dice.h"
#include "server/Parsing.h"
#include "server/Tuning.h"
#include "server/api/Operations.h"

namespace server::operations {
namespace {

enum ContinueMode { Ask = 0, CarryOut = 1 };
enum BattleStatus { Won = 1, Lost = 2 };

constexpr int OneTimeSlot = rules::ReadySlotCount;

/// Turns are not counted, so a skill that pays without a hole is allowed this many uses for each hole of the barrel.
constexpr int UsesPerHole = 3;

using Collection = std::map<int, int>;

const Category& categoryOf(const World& world, const Stage& stage) {
    return *findById(world.categories, stage.category);
}

bool isCleared(const World& world, const Stage& stage, const Collection& owned) {
    return owned.contains(categoryOf(world, stage).rareTreasure);
}

bool isComplete(const World& world, const Stage& stage, const Collection& owned) {
    const auto isOwned = [&](int treasure) { return owned.contains(treasure); };
    return isCleared(world, stage, owned) && std::ranges::all_of(categoryOf(world, stage).normalTreasures, isOwned);
}

/// Until a stage is cleared, each win there adds to the chance of its rare treasure, so that nobody stays stuck.
int pickTreasure(Call& call, const Stage& stage, const Collection& owned) {
    if (const auto forced = std::exchange(call.dice.loaded.treasure, std::nullopt)) return *forced;

    const Category& category = categoryOf(call.world, stage);
    int attempts = 1;
    if (!isCleared(call.world, stage, owned))
        for (const int treasure : category.normalTreasures)
            attempts += owned.contains(treasure) ? owned.at(treasure) : 0;
    if (call.dice.percent(100 * stage.rareRatio * attempts)) return category.rareTreasure;
    return call.dice.anyOf(category.normalTreasures);
}

struct Fight {
    Battle battle;
    const Stage& stage;
};

Fight findFight(Call& call, Family family) {
    const std::optional<Battle> battle = call.account().battle(call.text("battlekey"));
    const Stage* stage = battle ? findById(call.world.stages, battle->stage) : nullptr;
    require(stage && stage->family == family, "unknown battle");
    return {*battle, *stage};
}

/// The battle that this very request paid for moments ago, if nothing has been heard of it since. The game sends a
/// start again when its answer was lost. It names each battle that the player starts with a new "startid", which the
/// retry repeats, so a new battle is never mistaken for one: it is paid even if the last was quit a moment ago. A
/// start without a name, from an older game, is known only by its stage and the time.
std::optional<Battle> battleToRetry(Call& call, const Stage& stage) {
    const auto paidAt = parseInteger<std::int64_t>(call.account().recall("start", call.body()).value_or(""));
    if (!paidAt || std::abs(call.clock.seconds() - *paidAt) > tuning::SecondsToRetryStart) return std::nullopt;
    const std::optional<Battle> latest = call.account().latestBattle();
    return latest && latest->stage == stage.id && latest->phase == Battle::Phase::Started ? latest : std::nullopt;
}

/// Gives the battle's treasure.
int payForBattle(Call& call, const Stage& stage, const Collection& owned) {
    require(call.player().stamina >= stage.stamina, "stamina");
    call.player().stamina -= stage.stamina;
    call.account().remember("start", call.body(), std::to_string(call.clock.seconds()));
    return stage.hasTreasures() ? pickTreasure(call, stage, owned) : 0;
}

/// What one battle can give at most: the stage's drops, and what the skills at hand add to them.
struct Spoils {
    std::vector<ToolKind> kinds;
    std::int64_t tools = 0;
    std::int64_t kp = 0;
};

/// The tools whose skills can be used in a battle on the stage: the player's ready ones and those of his rivals.
std::vector<ToolKind> toolsAtHand(Call& call, const Stage& stage) {
    std::vector<ToolKind> kinds;
    for (int slot = 1; slot <= rules::ReadySlotCount; ++slot)
        if (const auto tool = call.account().toolInSlot(slot)) kinds.push_back(tool->kind);
    for (const Enemy& enemy : call.world.enemies)
        if (enemy.stage == stage.id) kinds.insert(kinds.end(), enemy.tools.begin(), enemy.tools.end());
    return kinds;
}

/// The game plays the battle by itself, and its report cannot claim more than the barrel of the battle's stage holds.
/// Each hole but the pirate's pays its KP or a tool of the drop table when it is stabbed, and once more after each
/// knife take-out, which pulls knives out; a bread sword makes bread of a hole, a pirate move pays KP without one, and
/// a gamble doubles the pot. The pot starts with the KP of two holes. Rare drops come only with a rare treasure or a
/// boss.
Spoils spoilsOf(Call& call, const Fight& fight) {
    const World& world = call.world;
    const Stage& stage = fight.stage;
    const Treasure* treasure = findById(world.treasures, fight.battle.treasure);
    const bool isRich = !stage.hasTreasures() || (treasure && treasure->rare);

    Spoils spoils;
    for (const Drop& drop : stage.drops)
        if (isRich || !drop.rare) spoils.kinds.push_back(drop.kind);
    std::int64_t paysPerHole = 1;
    std::int64_t doubling = 1;
    std::int64_t largestMove = 0;
    for (const ToolKind& kind : toolsAtHand(call, stage)) {
        const Tool* tool = findById(world.tools, kind.tool);
        const ToolLevel* level = world.toolLevel(kind);
        if (!tool || !level) continue;
        switch (static_cast<ZRMSkillType>(tool->skillType)) {
        case ZRMSkillType::KnifeTakeOut: ++paysPerHole; break;
        case ZRMSkillType::Gamble: doubling *= 2; break;
        case ZRMSkillType::ZorumaMove: largestMove = std::max<std::int64_t>(largestMove, level->values[1]); break;
        case ZRMSkillType::BreadSword: spoils.kinds.push_back({rules::BreadTool, rules::BreadLevel}); break;
        default: break;
        }
    }
    // The pirate's hole pays nothing, but a continue hides him elsewhere and opens his old hole again.
    const std::int64_t holes = std::clamp(stage.holeMax, 1, rules::MostHoles);
    spoils.tools = doubling * paysPerHole * holes;
    spoils.kp = doubling * ((2 + paysPerHole * holes) * stage.kpValue + UsesPerHole * holes * largestMove);
    return spoils;
}

/// Reads "12,3|4,1".
std::vector<ToolKind> reportedTools(const Call& call, const Spoils& spoils) {
    std::vector<ToolKind> tools;
    for (const std::string_view entry : split(call.text("tool"), '|')) {
        const auto numbers = split(entry, ',');
        require(numbers.size() == 2, "invalid tool");
        tools.push_back({parseInteger<int>(numbers[0]).value_or(0), parseInteger<int>(numbers[1]).value_or(0)});
        require(call.world.toolLevel(tools.back()), "invalid tool");
        require(std::ranges::find(spoils.kinds, tools.back()) != spoils.kinds.end(), "tool is not of this stage");
    }
    require(std::ssize(tools) <= spoils.tools, "more tools than the barrel holds");
    return tools;
}

void awardTreasure(Call& call, Fight& fight) {
    Account& account = call.account();
    const Treasure& treasure = required(findById(call.world.treasures, fight.battle.treasure), "unknown battle");
    account.addTreasure(treasure.id);
    account.gainExp(treasure.exp);

    const Collection owned = account.treasures();
    if (owned.at(treasure.id) > 1 || !isComplete(call.world, fight.stage, owned)) return;
    const bool completesArea = std::ranges::all_of(call.world.stages, [&](const Stage& stage) {
        return stage.area != fight.stage.area || isComplete(call.world, stage, owned);
    });
    fight.battle.stageKnives = tuning::StageCompleteKnives;
    fight.battle.areaKnives = completesArea ? tuning::AreaCompleteKnives : 0;
    account.receive({.knives = fight.battle.stageKnives + fight.battle.areaKnives});
}

void awardBossTool(Call& call, Fight& fight) {
    const Stage& stage = fight.stage;
    fight.battle.reward = {stage.rewardTool, call.dice.between(stage.rewardLevelMin, stage.rewardLevelMax)};
    call.account().addTool(fight.battle.reward);
}

void settle(Call& call, Fight& fight) {
    Account& account = call.account();
    const bool won = call.integer("status", Won, Lost) == Won;
    const bool usedItem = call.integer("used", 0, 1) == 1;
    const Spoils spoils = spoilsOf(call, fight);
    const std::int64_t kp = call.integer("kp", 0, INT32_MAX);
    require(kp <= spoils.kp, "more KP than the barrel holds");
    const std::vector<ToolKind> tools = reportedTools(call, spoils);

    if (const auto item = account.toolInSlot(OneTimeSlot); item && usedItem) account.removeTool(item->id);
    if (won) {
        account.player().kp += kp;
        for (const ToolKind& tool : tools) account.addTool(tool);
        fight.stage.hasTreasures() ? awardTreasure(call, fight) : awardBossTool(call, fight);
    }
    fight.battle.phase = Battle::Phase::Ended;
    account.saveBattle(fight.battle);
    account.remember("end", call.body(), "");
}

} // namespace

Fields onBattleStart(Call& call, Family family) {
    Player& player = call.player();
    const Stage& stage = required(findById(call.world.stages, call.integer("stageid")), "unknown stage");
    require(stage.family == family, "unknown stage");
    const Collection owned = call.account().treasures();
    const Stage* earlier = findById(call.world.stages, stage.prerequisite);
    require(!earlier || isCleared(call.world, *earlier, owned), "stage is locked");
    if (stage.requiredRate > 0 && player.rate < stage.requiredRate)
        throw Refusal{"rate", {{"reqrate", stage.requiredRate}, {"rate", player.rate}}};

    const std::optional<Battle> retried = battleToRetry(call, stage);
    const int treasure = retried ? retried->treasure : payForBattle(call, stage, owned);
    return staminaFields(call) +
           Fields{{"battlekey", call.account().startBattle(stage.id, treasure)}, {"treasureid", treasure}};
}

/// Only the first "carry out" after an "ask" costs a knife, so either may be sent again.
Fields onBattleContinue(Call& call, Family family) {
    using enum Battle::Phase;
    Battle battle = findFight(call, family).battle;
    require(battle.phase != Ended, "battle is over");
    if (call.integer("mode", Ask, CarryOut) == Ask) {
        battle.phase = ContinueOffered;
    } else {
        require(battle.phase != Started, "no continue was offered");
        if (battle.phase == ContinueOffered) call.payKnives(tuning::ContinuePrice);
        battle.phase = Continued;
    }
    call.account().saveBattle(battle);
    return {};
}

/// One end for one start. The game sends the very same report again when its answer was lost, and gets the same answer.
Fields onBattleEnd(Call& call, Family family) {
    Fight fight = findFight(call, family);
    if (fight.battle.phase != Battle::Phase::Ended)
        settle(call, fight);
    else
        require(call.account().recall("end", call.body()).has_value(), "battle is over");
    return progressFields(call) + getZorumaTool(call) +
           Fields{{"knifesc", fight.battle.stageKnives},
                  {"knifeac", fight.battle.areaKnives},
                  {"toolid", fight.battle.reward.tool},
                  {"toollevel", fight.battle.reward.level}};
}

Fields onBattleOnlinePlayerRegist(Call& call) {
    const auto stage = std::ranges::find(call.world.stages, Family::Online, &Stage::family);
    require(stage != call.world.stages.end(), "unknown stage");
    return {{"battlekey", call.account().startBattle(stage->id, 0)}};
}

} // namespace server::operations
