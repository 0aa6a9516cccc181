/*
 * Turns a battle's stage and treasure into picture file names and keeps no state between calls.
 * Where a boss counts it is asked for first; events, areas and rare treasures come after it, and a
 * plain picture or an empty string is the last resort. Names built from an id or an area are used
 * only if that file exists.
 */
#include "battle_ui/barrel/BarrelPictures.h"

#include "data/ZRMBossStageData.h"
#include "data/ZRMTreasureData.h"
#include "engine/core/Files.h"

#include <fmt/format.h>

namespace barrel {
namespace {

// Without a fallback a missing file gives an empty string, which callers take as "draw nothing".
std::string existingOr(const std::string& file, const std::string& fallback = "") {
    return Files::exists(file) ? file : fallback;
}

std::string eventBarrelPicture(const std::string& piece, const ZRMTreasureData& treasure) {
    return fmt::format("zrm_r_event_taru_{}_{}.png", piece, treasure.id);
}

} // namespace

Boss bossOf(const ZRMStageData* stage) {
    // A null stage stays null through the cast and so ends as None.
    const auto* bossStage = dynamic_cast<const ZRMBossStageData*>(stage);
    const Boss boss = bossStage ? static_cast<Boss>(bossStage->getBossID()) : Boss::None;
    // An id with no pictures, 3 for instance, becomes None here, so callers treat that stage like
    // one without a boss.
    return boss == Boss::Kraken || boss == Boss::Witch ? boss : Boss::None;
}

std::string backgroundPicture(const ZRMStageData* stage) {
    const std::string plain = "zrm_r_normal_back.png";
    if (bossOf(stage) == Boss::Kraken) return "zrm_r_boss_back.png";
    if (bossOf(stage) == Boss::Witch) return "zrm_r_boss_back_majo.png";
    // Area 7 asks for zrm_r_normal_back_0007.png.
    return stage ? existingOr(fmt::format("zrm_r_normal_back_{:04}.png", stage->area), plain) : plain;
}

std::string foregroundPicture(const ZRMStageData* stage) {
    const std::string plain = "zrm_r_normal_front.png";
    if (bossOf(stage) == Boss::Kraken) return existingOr("zrm_r_boss_front.png", plain);
    if (bossOf(stage) == Boss::Witch) return existingOr("zrm_r_boss_front_majo.png", plain);
    // Unlike the background, the foreground of an event ignores the area.
    if (!stage || stage->isEventStage()) return plain;
    return existingOr(fmt::format("zrm_r_normal_front_{:04}.png", stage->area), plain);
}

std::string slicePicture(const std::string& slice, const ZRMStageData* stage, const ZRMTreasureData* treasure) {
    const std::string plain = fmt::format("zrm_r_normal_taru_{}.png", slice);
    if (!treasure) return plain;
    // The event is tested before rarity: a rare treasure whose event picture is missing gets the
    // plain slice, not the rare one.
    if (ZRMStageData::isEventStage(stage)) return existingOr(eventBarrelPicture(slice, *treasure), plain);
    return treasure->rare ? existingOr(fmt::format("zrm_r_rare_taru_{}.png", slice), plain) : plain;
}

std::string namePlatePicture(const ZRMStageData* stage, const ZRMTreasureData* treasure) {
    if (!treasure || treasure->rare || !ZRMStageData::isEventStage(stage)) return "";
    return existingOr(eventBarrelPicture("name", *treasure));
}

std::string guestPicture(const ZRMStageData* stage, const ZRMTreasureData* treasure) {
    // Any boss but None proves that the stage is not null, so its id can be read here.
    if (bossOf(stage) == Boss::Kraken) return existingOr(fmt::format("zrm_r_taru_zoruma_boss_stage_{}.png", stage->id));
    if (bossOf(stage) == Boss::Witch) return existingOr("zrm_r_taru_zoruma_boss_stage_1_majo.png");
    if (!ZRMStageData::isEventStage(stage)) return "";
    // Without a treasure, number 0000 is looked up.
    return existingOr(fmt::format("zrm_r_taru_zoruma_event_{:04}.png", treasure ? treasure->id : 0));
}

std::string flyerPicture(const ZRMStageData* stage) {
    if (bossOf(stage) == Boss::Kraken) return "flash/zrm_f_battle_fly_kraken.png";
    if (bossOf(stage) == Boss::Witch) return "flash/zrm_f_battle_fly_witch.png";
    return ZRMStageData::isEventStage(stage) ? "flash/zrm_f_battle_fly_event.png" : "flash/zrm_f_battle_fly_zoruma.png";
}

std::string toolIconPicture(int toolId, const std::string& folder) {
    return toolId == 0 ? "" : existingOr(fmt::format("{}zrm_r_tools_s/zrm_r_tool_s_{:04}.png", folder, toolId));
}

} // namespace barrel
