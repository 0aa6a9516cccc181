/*
 * Builds picture keys from a stage's number and family; the icon's plate falls back to the plain
 * one where there are no treasures.
 */
#include "map/StagePlates.h"

#include "data/ZRMStageData.h"

#include <fmt/format.h>

namespace {

int plateNumber(const ZRMStageData* stage) {
    return stage->isEventStage() ? stage->category : stage->id;
}

} // namespace

std::string namePlateKey(const ZRMStageData* stage) {
    // Online is tested before boss. Online stage 12 gives "zrm_r_map_stage_name_0012_online".
    const char* family = stage->isOnlineStage() ? "_online" : stage->isBossStage() ? "_boss" : "";
    return fmt::format("zrm_r_map_stage_name_{:04}{}", plateNumber(stage), family);
}

std::string iconPlateKey(const ZRMStageData* stage) {
    if (!hasTreasures(stage)) return namePlateKey(stage);
    return fmt::format("zrm_r_map_stage_name_info_{:04}", plateNumber(stage));
}

bool hasTreasures(const ZRMStageData* stage) {
    return !stage->isOnlineStage() && !stage->isBossStage();
}
