#pragma once

#include "api/Json.h"
#include "data/ZRMEnemyData.h"
#include "engine/core/Dictionary.h"

/// The computer opponents of all normal and event stages, and the choice of one for a battle. They outlive a restart.
class ZRMEnemyManager : public Object {
public:
    static ZRMEnemyManager* sharedManager();
    static void purge();

    /// An enemy that is loaded again starts without tools.
    void loadData(const Json& root);
    /// Appends to the tools of the enemies already loaded.
    void loadToolData(const Json& root);

    /// The stage's boss enemy, or one of its other enemies drawn by weight; null when it has none of the kind.
    ZRMEnemyData* getEnemy(int stageId, bool boss) const;

private:
    Dictionary<ZRMEnemyData, int> m_enemies;
};
