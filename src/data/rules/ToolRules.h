#pragma once

#include "data/rules/Saturate.h"

/// What a tool sells for and what the smith asks and promises, as plain arithmetic shared by the game and its server.
namespace rules {

constexpr int UseToolCategory = 1;   ///< a one-battle consumable; every higher category is an equip tool
constexpr int EquipToolCategory = 2; ///< the equip tools, which the item slot turns away
constexpr int ReadySlotCount = 5;    ///< four tool sockets and the one-time item
constexpr int MaxToolsPerSale = 8;
constexpr int LowestToolLevel = 1;

/// The tools that a cat seal blocks.
constexpr bool isCatTool(int toolId) {
    return toolId == 21 || toolId == 29;
}

constexpr int saleValue(int kpPerLevel, int level) {
    return saturate(std::int64_t{kpPerLevel} * level);
}

constexpr int smithCost(int kp, bool growsWithLevel, int baseLevel) {
    return growsWithLevel ? saturate(std::int64_t{kp} * baseLevel) : kp;
}

/// The chance of success in percent, which for some recipes drops by one with every level above the first.
constexpr int smithSuccess(int percent, bool dropsWithLevel, int baseLevel) {
    return dropsWithLevel ? saturate(std::int64_t{percent} - baseLevel + LowestToolLevel) : percent;
}

} // namespace rules
