/*
 * Reaches and drops the one shared menu state through Singleton.
 */
#include "data/ZRMMenuManager.h"

#include "engine/core/Singleton.h"

ZRMMenuManager* ZRMMenuManager::sharedManager() {
    return Singleton<ZRMMenuManager>::get();
}

void ZRMMenuManager::purge() {
    Singleton<ZRMMenuManager>::purge();
}
