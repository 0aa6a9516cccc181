/*
 * Keeps the enemies by id and chooses an opponent among them. loadData has to run before
 * loadToolData, which attaches each tool to an enemy already there. getEnemy filters by stage and
 * kind, then draws by weight.
 */
#include "data/ZRMEnemyManager.h"

#include <cstdlib>

#include "engine/core/Singleton.h"

ZRMEnemyManager* ZRMEnemyManager::sharedManager() {
    return Singleton<ZRMEnemyManager>::get();
}

void ZRMEnemyManager::purge() {
    Singleton<ZRMEnemyManager>::purge();
}

void ZRMEnemyManager::loadData(const Json& root) {
    for (const Json& row : root["enemy"].items()) {
        auto* enemy = ZRMEnemyData::create();
        enemy->id = row["id"].asInt();
        enemy->stage = row["stage"].asInt();
        enemy->str = row["str"].asInt();
        enemy->boss = row["boss"].asFlag();
        enemy->name = row["name"].asString();
        enemy->hitlevel = row["hitlevel"].asInt();
        enemy->ratio = row["ratio"].asInt();
        enemy->randratio = row["randratio"].asInt();
        enemy->combodefenceratio = row["combodefenceratio"].asInt();
        m_enemies.set(enemy->id, enemy);
    }
}

void ZRMEnemyManager::loadToolData(const Json& root) {
    for (const Json& row : root["enemytool"].items()) {
        ZRMEnemyData* enemy = m_enemies.find(row["enemy"].asInt());
        // A tool whose enemy isn't loaded is skipped.
        if (!enemy) continue;
        auto* tool = ZRMEnemyToolData::create();
        tool->id = row["id"].asInt();
        tool->tool = row["tool"].asInt();
        tool->level = row["level"].asInt();
        tool->type = row["type"].asInt();
        tool->v1 = row["v1"].asInt();
        tool->v2 = row["v2"].asInt();
        tool->v3 = row["v3"].asInt();
        tool->v4 = row["v4"].asInt();
        tool->v5 = row["v5"].asInt();
        enemy->tools.push_back(tool);
    }
}

ZRMEnemyData* ZRMEnemyManager::getEnemy(int stageId, bool boss) const {
    std::vector<ZRMEnemyData*> candidates;
    std::int64_t total = 0;
    for (ZRMEnemyData* enemy : m_enemies) {
        if (enemy->stage != stageId || enemy->boss != boss) continue;
        candidates.push_back(enemy);
        total += static_cast<std::int64_t>(enemy->ratio);
    }
    if (candidates.empty()) return nullptr;
    // A boss is taken without a draw. A total of 0 must not reach the modulo below, so then too
    // the first candidate is taken.
    if (boss || total <= 0) return candidates.front();

    auto draw = static_cast<double>(lrand48() % total);
    // With weights 20 and 30 the draw is 0 to 49: 15 is below 20 and takes the first enemy, while
    // 35 drops to 15 and takes the second.
    for (ZRMEnemyData* enemy : candidates) {
        if (draw < enemy->ratio) return enemy;
        draw -= enemy->ratio;
    }
    return candidates.back();
}
