/*
 * Builds the tool catalogue from the server's JSON and answers lookups in it. Each tool's master
 * record holds its own table of levels, so a level is found in two steps, first by tool id and
 * then by level. The lookups that take a tool from the box use its toolId and level as keys and
 * own nothing themselves.
 */
#include "data/ZRMToolManager.h"

namespace {

ZRMToolLevelMasterData* readLevel(int toolId, const Json& row) {
    auto* level = ZRMToolLevelMasterData::create();
    level->toolId = toolId;
    level->level = row["level"].asInt();
    level->str = row["str"].asInt();
    level->type = row["type"].asInt();
    level->value1 = row["value1"].asInt();
    level->value2 = row["value2"].asInt();
    level->value3 = row["value3"].asInt();
    level->value4 = row["value4"].asInt();
    level->value5 = row["value5"].asInt();
    level->rarelevel = row["rarelevel"].asInt();
    return level;
}

} // namespace

void ZRMToolManager::loadMasterData(const Json& root) {
    for (const Json& row : root["tool"].items()) {
        auto* master = ZRMToolMasterData::create();
        master->id = row["id"].asInt();
        master->category = row["category"].asInt();
        master->name = row["name"].asString();
        master->kp = row["kp"].asInt();
        master->description = row["description"].asString();
        master->description2 = row["description2"].asString();
        m_masters.set(master->id, master);
    }
}

void ZRMToolManager::loadMasterLevelData(const Json& root) {
    for (const Json& entry : root["toollevel"].items()) {
        ZRMToolMasterData* master = getMasterData(entry["tool"].asInt());
        // Levels hang on their master record, so loadMasterData has to run before this for the
        // tools concerned.
        if (!master) continue;
        for (const Json& row : entry["skill"].items()) {
            ZRMToolLevelMasterData* level = readLevel(master->id, row);
            master->levels.set(level->level, level);
        }
    }
}

ZRMToolLevelMasterData* ZRMToolManager::getMasterLevelData(int toolId, int level) const {
    const ZRMToolMasterData* master = getMasterData(toolId);
    return master ? master->levels.find(level) : nullptr;
}

int ZRMToolManager::getMasterLevelMax(int toolId) const {
    // Starts from the lowest level, which is thus the answer for an unknown tool or one without
    // levels. The keys are all compared, so their order does not matter.
    int highest = rules::LowestToolLevel;
    if (const ZRMToolMasterData* master = getMasterData(toolId)) {
        for (const int level : master->levels.keys()) highest = std::max(highest, level);
    }
    return highest;
}

int ZRMToolManager::getRareLevel(const ZRMToolData* tool) const {
    const ZRMToolLevelMasterData* level = tool ? getMasterLevelData(tool->toolId, tool->level) : nullptr;
    // Shifted up by one, so that a rarelevel of 0 gives 1 and 0 stays free for a tool or level
    // that is not found.
    return level ? rules::saturate(std::int64_t{level->rarelevel} + 1) : 0;
}

int ZRMToolManager::getToolSaleValue(const ZRMToolData* tool) const {
    const ZRMToolMasterData* master = tool ? getMasterData(tool->toolId) : nullptr;
    // The price comes from the master's kp and the tool's own level, so it needs no entry in the
    // level table.
    return master ? rules::saleValue(master->kp, tool->level) : 0;
}
