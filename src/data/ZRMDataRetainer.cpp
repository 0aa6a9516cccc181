/*
 * Creates and discards the one shared instance by way of Singleton.
 */
#include "data/ZRMDataRetainer.h"

#include "engine/core/Singleton.h"

ZRMDataRetainer* ZRMDataRetainer::getInstance() {
    return Singleton<ZRMDataRetainer>::get();
}

void ZRMDataRetainer::purge() {
    Singleton<ZRMDataRetainer>::purge();
}
