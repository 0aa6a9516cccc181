/*
 * Composes the sentence that names the area and the stage, and hands it with the knives to
 * initWithBonus.
 */
#include "battle_ui/results/ZRMBattleResultStageCompBonusInfoLayer.h"

#include "battle_ui/results/BattleSpoils.h"

namespace {

std::string completionMessage() {
    const ZRMAreaData* area = spoils::area();
    // Without an area the message is empty; with one, there must be a stage too.
    if (!area) return {};

    const std::string place = area->name + localized("message_collected_treasure2") + spoils::stage()->name;
    const std::string collected = localized("message_collected_treasure1");
    // English reads treasure1, area, treasure2, stage, treasure3; other languages read area,
    // treasure2, stage, treasure1.
    if (TVLLocalizedString::getDefaultLanguage() != "en") return place + collected;
    return collected + place + localized("message_collected_treasure3");
}

} // namespace

bool ZRMBattleResultStageCompBonusInfoLayer::init(int knives) {
    return initWithBonus(completionMessage(), knives, {.completion = 102, .bonus = 104, .knife = 105});
}
