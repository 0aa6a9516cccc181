#pragma once

#include <cstdint>

#include "data/rules/ToolRules.h"
#include "tavlo/Prelude.h"

/// One copy of a catalogue tool at some level: in the player's tool box, or found, presented or used by an opponent.
class ZRMToolData : public Object {
public:
    static ZRMToolData* create(int toolId = 0, int level = 0) {
        auto* tool = make<ZRMToolData>();
        tool->toolId = toolId;
        tool->level = level;
        return tool;
    }

    /// Whether a cat seal blocks this tool.
    bool isCatTool() const { return rules::isCatTool(toolId); }

    std::int64_t id = 0; ///< the server's id of this copy; 0 outside the tool box
    int toolId = 0;
    int level = 0;
    int number = 0; ///< by screen, its place in the sale, its smith pick or its ready slot; 0 for none
};
