#pragma once

#include <string>

#include "data/ZRMToolLevelMasterData.h"
#include "data/rules/ToolRules.h"
#include "engine/core/Dictionary.h"

/// A tool of the catalogue: what all copies of it have in common, and its table of levels.
class ZRMToolMasterData : public Object {
public:
    static ZRMToolMasterData* create() { return make<ZRMToolMasterData>(); }

    /// A consumable for one battle, without level or STR; any other tool is equipped and can be strengthened.
    bool isUseTool() const { return category == rules::UseToolCategory; }

    int id = 0;
    int category = 0;
    std::string name;
    int kp = 0; ///< sale price per level
    std::string description;
    std::string description2; ///< follows the description; "@1" to "@5" stand for the level's values
    Dictionary<ZRMToolLevelMasterData, int> levels;
};
