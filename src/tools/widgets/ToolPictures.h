#pragma once

// The pictures that stand for a tool. The server names tools and categories, so the game may not have their pictures.

#include "app/ui/Widgets.h"

class ZRMToolData;

/// The category of the tool in the catalogue; 0 when the catalogue lacks it.
int categoryOf(const ZRMToolData* tool);
/// Whether the tool has a level and a STR to show.
bool isEquipTool(const ZRMToolData* tool);
/// Empty when the catalogue lacks the tool.
std::string nameOf(const ZRMToolData* tool);
/// The STR that the tool costs as digits; "-" when the catalogue lacks its level.
std::string strengthOf(const ZRMToolData* tool);

/// The tool's large picture; an empty sprite of the same size when there is none.
Sprite* toolPicture(const ZRMToolData* tool);
/// "Use" or "equip"; an empty sprite for a tool of no category.
Sprite* categoryBadge(const ZRMToolData* tool);

inline constexpr int MaxRarityStars = 4;
int litStarCount(const ZRMToolData* tool);
