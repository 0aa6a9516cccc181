/*
 * Answers questions about a tool from the catalogue and the picture files, with a fallback
 * wherever either has a gap, so that callers can lay out the results without checking them. The
 * tool itself must not be null.
 */
#include "tools/widgets/ToolPictures.h"

#include "data/ZRMToolManager.h"
#include "engine/core/Files.h"

namespace {

constexpr Size ToolPictureSize{140, 140};

const ZRMToolMasterData* masterOf(const ZRMToolData* tool) {
    return ZRMToolManager::sharedManager()->getMasterData(tool->toolId);
}

} // namespace

int categoryOf(const ZRMToolData* tool) {
    const ZRMToolMasterData* master = masterOf(tool);
    return master ? master->category : 0;
}

bool isEquipTool(const ZRMToolData* tool) {
    // Every category above UseToolCategory counts as equipment, so a newly added one is treated as
    // such without a change here.
    return categoryOf(tool) > rules::UseToolCategory;
}

std::string nameOf(const ZRMToolData* tool) {
    const ZRMToolMasterData* master = masterOf(tool);
    return master ? master->name : "";
}

std::string strengthOf(const ZRMToolData* tool) {
    const auto* level = ZRMToolManager::sharedManager()->getMasterLevelData(tool->toolId, tool->level);
    return level ? std::to_string(level->str) : "-";
}

Sprite* toolPicture(const ZRMToolData* tool) {
    // Tool 12 looks for zrm_r_tool_0012.png.
    const std::string file = TVLStringUtil::fill("zrm_r_tools/zrm_r_tool_%04d.png", tool->toolId);
    if (Files::exists(file)) return fileSprite(file);

    Sprite* blank = Sprite::create();
    blank->setSize(ToolPictureSize);
    return blank;
}

Sprite* categoryBadge(const ZRMToolData* tool) {
    if (isEquipTool(tool)) return localizedSprite("zrm_r_tool_category_equip");
    return categoryOf(tool) == rules::UseToolCategory ? localizedSprite("zrm_r_tool_category_use") : Sprite::create();
}

int litStarCount(const ZRMToolData* tool) {
    // A rarity of 6 lights four stars and a negative one none. Cells rely on this upper limit when
    // they clear their lit stars by tag.
    return std::clamp(ZRMToolManager::sharedManager()->getRareLevel(tool), 0, MaxRarityStars);
}
