/*
 * Fills the "@1" to "@5" markers of a tool's second text with the values of its level record and
 * appends the result to the first text.
 */
#include "data/ZRMToolUtils.h"

#include "data/ZRMToolManager.h"

std::string ZRMToolUtils::makeToolDescription(const ZRMToolData* tool) {
    const auto* catalogue = ZRMToolManager::sharedManager();
    const ZRMToolLevelMasterData* level = tool ? catalogue->getMasterLevelData(tool->toolId, tool->level) : nullptr;
    if (!level) return {};

    const ZRMToolMasterData* master = catalogue->getMasterData(tool->toolId);
    const std::pair<std::string_view, int> values[] = {
        {"@1", level->value1}, {"@2", level->value2}, {"@3", level->value3},
        {"@4", level->value4}, {"@5", level->value5},
    };
    std::string figures = master->description2;
    for (const auto& [marker, value] : values) {
        // Just the first occurrence of a marker is replaced: with value1 at 15, "+@1%" becomes
        // "+15%". A text without the marker stays as it is.
        const auto position = figures.find(marker);
        if (position != std::string::npos) figures.replace(position, marker.size(), std::to_string(value));
    }
    return master->description + figures;
}
