/*
 * Fills the shared bonus panel with the name of the completed area, or with an empty message when
 * the area is not known.
 */
#include "battle_ui/results/ZRMBattleResultAreaCompBonusInfoLayer.h"

#include "battle_ui/results/BattleSpoils.h"

bool ZRMBattleResultAreaCompBonusInfoLayer::init(int knives) {
    const ZRMAreaData* area = spoils::area();
    const std::string message = area ? area->name + localized("message_treasure_collected") : "";
    return initWithBonus(message, knives, {.completion = 103, .bonus = 105, .knife = 106});
}
