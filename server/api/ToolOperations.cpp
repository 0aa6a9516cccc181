#include <functional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/rules/ToolRules.h"
#include "server/Dice.h"
#include "server/Parsing.h"
#include "server/Tuning.h"
#include "server/api/Operations.h"

namespace server::operations {
namespace {

/// The player's tool whose id is in that field.
OwnedTool ownedTool(Call& call, const std::string& field) {
    return required(findById(call.account().tools(), call.integer(field)), "unknown tool");
}

const Tool& masterOf(const Call& call, const OwnedTool& tool) {
    return required(findById(call.world.tools, tool.kind.tool), "unknown tool");
}

SmithOutcome rollSmith(Dice& dice, const Smith& smith, int level) {
    if (const auto forced = std::exchange(dice.loaded.smith, std::nullopt)) return *forced;
    if (dice.percent(rules::smithSuccess(smith.success, smith.chanceDrops, level))) return SmithOutcome::Success;
    const int mishap = dice.below(100);
    if (mishap < smith.brokenPercent) return SmithOutcome::Broken;
    return mishap < smith.brokenPercent + smith.downPercent ? SmithOutcome::Down : SmithOutcome::Nothing;
}

/// Gives the outcome's name in the answer.
const char* applySmith(Account& account, const OwnedTool& base, SmithOutcome outcome) {
    if (outcome == SmithOutcome::Success) {
        account.setToolLevel(base.id, base.kind.level + 1);
        return "success";
    }
    if (outcome == SmithOutcome::Down && base.kind.level > rules::LowestToolLevel) {
        account.setToolLevel(base.id, base.kind.level - 1);
        return "down";
    }
    if (outcome == SmithOutcome::Broken) {
        account.removeTool(base.id);
        return "broken";
    }
    return "nothing";
}

std::string strengthen(Call& call) {
    const Smith& smith = required(findById(call.world.smiths, call.integer("smithid")), "unknown smith");
    const OwnedTool base = ownedTool(call, "toolbaseid");
    const OwnedTool material = ownedTool(call, "toolmateid");
    require(material.id != base.id && material.kind == base.kind, "material does not match");
    require(masterOf(call, base).isEquipment() && base.kind.level < masterOf(call, base).maxLevel(),
            "tool cannot be improved");
    const int cost = rules::smithCost(smith.kp, smith.costGrows, base.kind.level);
    require(call.player().kp >= cost, "kp");

    call.player().kp -= cost;
    call.account().removeTool(material.id);
    return applySmith(call.account(), base, rollSmith(call.dice, smith, base.kind.level));
}

void sell(Call& call) {
    for (int number = 1; number <= rules::MaxToolsPerSale; ++number) {
        const std::string field = fmt::format("zorumatoolid{}", number);
        if (call.integer(field) == 0) continue;
        const OwnedTool tool = ownedTool(call, field);
        require(tool.slot == 0, "tool is equipped");
        call.player().kp += rules::saleValue(masterOf(call, tool).kp, tool.kind.level);
        call.account().removeTool(tool.id);
    }
}

int rollRarity(Dice& dice) {
    if (const auto forced = std::exchange(dice.loaded.gachaRarity, std::nullopt)) return *forced;
    return dice.weighted(tuning::Gacha, &tuning::GachaOdds::percent).rarity;
}

using Outcome = std::vector<int>;

/// A draw or a box extension can be asked for again and again, so only its name tells a resend from a new one: the
/// game names each with a random text in that field, which an alert's retry repeats. Sent again under the name of the
/// latest, because its answer was lost, it is neither paid nor delivered again, and gets the first time's outcome. One
/// without a name, from an older game, is a new one each time.
Outcome oncePerName(Call& call, const std::string& operation, const char* nameField,
                    const std::function<Outcome()>& carryOut) {
    const bool named = call.has(nameField) && !call.text(nameField).empty();
    if (const auto earlier = named ? call.account().recall(operation, call.body()) : std::nullopt) {
        Outcome outcome;
        for (const std::string_view number : split(*earlier, ','))
            outcome.push_back(parseInteger<int>(number).value_or(0));
        return outcome;
    }
    const Outcome outcome = carryOut();
    if (named) call.account().remember(operation, call.body(), fmt::format("{}", fmt::join(outcome, ",")));
    return outcome;
}

} // namespace

Fields getZorumaTool(Call& call) {
    Rows list;
    for (const OwnedTool& tool : call.account().tools())
        list.push_back({{"id", tool.id}, {"toolid", tool.kind.tool}, {"level", tool.kind.level}, {"ready", tool.slot}});
    return {{"list", list}};
}

Fields onReadyEnd(Call& call) {
    std::set<std::int64_t> placed;
    for (int slot = 1; slot <= rules::ReadySlotCount; ++slot) {
        const std::string field = fmt::format("ready{}", slot);
        const std::int64_t id = call.integer(field);
        if (id != 0) {
            const bool takesEquipment = slot < rules::ReadySlotCount;
            require(masterOf(call, ownedTool(call, field)).isEquipment() == takesEquipment,
                    "tool does not fit the slot");
            require(placed.insert(id).second, "tool is in two slots");
        }
        call.account().putInSlot(slot, id);
    }
    return {};
}

// A sale and a smith both use tools up, so the same request can only come again because its answer was lost.

Fields onSaleTool(Call& call) {
    if (call.account().recall("sale", call.body())) return {};
    sell(call);
    call.account().remember("sale", call.body(), "");
    return {};
}

Fields onSmith(Call& call) {
    if (const auto result = call.account().recall("smith", call.body())) return {{"result", *result}};
    const std::string result = strengthen(call);
    call.account().remember("smith", call.body(), result);
    return {{"result", result}};
}

Fields onGacha(Call& call) {
    const Outcome drawn = oncePerName(call, "gacha", "drawid", [&]() -> Outcome {
        call.payKnives(tuning::GachaPrice);
        const int rarity = rollRarity(call.dice);
        const Tool& tool =
            call.dice.weighted(call.world.tools, [&](const Tool& each) { return each.rarity == rarity; });
        call.account().addTool({tool.id, rules::LowestToolLevel});
        return {tool.id, rules::LowestToolLevel, rarity};
    });
    return {{"tool", drawn.at(0)}, {"level", drawn.at(1)}, {"rarelevel", drawn.at(2)}};
}

Fields onToolExtend(Call& call) {
    const Outcome extended = oncePerName(call, "extend", "extendid", [&]() -> Outcome {
        call.payKnives(tuning::BoxExtensionPrice);
        call.player().toolMax += tuning::BoxExtensionSize;
        return {call.player().toolMax};
    });
    return {{"toolmax", extended.at(0)}};
}

} // namespace server::operations
