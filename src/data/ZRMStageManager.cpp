/*
 * Loads areas, stages and drop tables into dictionaries keyed by id. The loaders ask the virtual
 * createArea and createStage for a record of the right family, then fill in the shared fields and
 * store it. Drop tables attach to stages that are already present, so stages have to be loaded
 * before them.
 */
#include "data/ZRMStageManager.h"

#include "data/rules/Saturate.h"
#include "engine/core/Singleton.h"

namespace {

constexpr int ShopAreaId = 99;

/// An area's coordinate is rounded to single precision before its fraction is cut off.
int readCoordinate(const Json& value) {
    // The clamp keeps the cast to 64 bits in range for huge values. The upper bound, 2147483648,
    // is one more than an int can hold, which is why saturate follows. The cast cuts towards zero:
    // 12.9 becomes 12 and -3.7 becomes -3.
    return rules::saturate(static_cast<std::int64_t>(std::clamp(value.asFloat(), -0x1p31f, 0x1p31f)));
}

} // namespace

ZRMStageManager* ZRMStageManager::sharedManager() {
    return Singleton<ZRMStageManager>::get();
}

void ZRMStageManager::purge() {
    Singleton<ZRMStageManager>::purge();
}

void ZRMStageManager::loadAreaData(const Json& root) {
    for (const Json& row : root["area"].items()) {
        ZRMAreaData* area = createArea(row);
        area->id = row["id"].asInt();
        area->name = row["name"].asString();
        area->description = row["description"].asString();
        area->x = readCoordinate(row["x"]);
        area->y = readCoordinate(row["y"]);
        // The id is the key, so it has to be read before this. Of two rows with the same id, the
        // later one wins.
        m_areas.set(area->id, area);
    }
}

void ZRMStageManager::loadStageData(const Json& root) {
    for (const Json& row : root["stage"].items()) {
        ZRMStageData* stage = createStage(row);
        stage->id = row["id"].asInt();
        stage->area = row["area"].asInt();
        stage->name = row["name"].asString();
        stage->description = row["description"].asString();
        stage->holemin = row["holemin"].asInt();
        stage->holemax = row["holemax"].asInt();
        stage->kpratio = row["kpratio"].asFloat();
        stage->kpval = row["kpval"].asInt();
        stage->toolratio = row["toolratio"].asFloat();
        stage->rareratio = row["rareratio"].asFloat();
        stage->x = row["x"].asFloat();
        stage->y = row["y"].asFloat();
        // A reloaded stage is a new record with an empty drop table, so its tool ratios must be
        // loaded again after it.
        m_stages.set(stage->id, stage);
    }
}

void ZRMStageManager::loadStageToolRatioData(const Json& root) {
    for (const Json& table : root["toolratio"].items()) {
        ZRMStageData* stage = getStage(table["stage"].asInt());
        // A table for a stage that is not loaded is skipped whole and not kept for later.
        if (!stage) continue;
        for (const Json& row : table["tools"].items()) {
            auto* drop = ZRMStageToolRatioData::create();
            drop->tool = row["tool"].asInt();
            drop->level = row["level"].asInt();
            drop->ratio = row["ratio"].asInt();
            drop->rare = row["rare"].asFlag();
            stage->toolRatios.push_back(drop);
        }
    }
}

ZRMAreaData* ZRMStageManager::createArea(const Json& row) const {
    auto* area = ZRMAreaData::create();
    // Shops are recognised by this fixed id and not by a field of the row.
    area->isShop = row["id"].asInt() == ShopAreaId;
    return area;
}

ZRMStageData* ZRMStageManager::createStage(const Json& row) const {
    return readTreasureHunt(ZRMStageData::create(), row);
}

ZRMStageData* ZRMStageManager::readTreasureHunt(ZRMStageData* stage, const Json& row) {
    // Takes and returns the same record, so that a createStage override can pass in its own
    // subclass and return the result directly.
    stage->category = row["category"].asInt();
    stage->stagecondition = row["stagecondition"].asInt();
    stage->enemymin = row["enemymin"].asInt();
    stage->enemymax = row["enemymax"].asInt();
    stage->movemin = row["movemin"].asFloat();
    stage->movemax = row["movemax"].asFloat();
    stage->stamina = row["stamina"].asInt();
    return stage;
}
