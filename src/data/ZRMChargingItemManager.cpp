/*
 * Turns a catalogue answer into the list of packs on sale. Each row becomes one object, whose
 * amount of knives passes through knivesInPack before the array is made.
 */
#include "data/ZRMChargingItemManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Singleton.h"

namespace {

/// A fraction of a knife counts in the buyer's favour.
int knivesInPack(double amount) {
    // Rounds up, then clamps: 2.1 becomes 3, and -4 becomes 0. Clamping comes before the cast, so
    // that a huge amount can't overflow the int.
    return static_cast<int>(std::clamp<double>(std::ceil(amount), 0, ZRMMagicKnife::MaxAmount));
}

} // namespace

ZRMChargingItemManager* ZRMChargingItemManager::sharedManager() {
    return Singleton<ZRMChargingItemManager>::get();
}

void ZRMChargingItemManager::purge() {
    Singleton<ZRMChargingItemManager>::purge();
}

void ZRMChargingItemManager::loadChargingItem(const Json& root) {
    // An answer without the array keeps the old packs, while an empty array clears them.
    if (!root["chargingitem"].isArray()) return;

    m_packs.clear();
    for (const Json& row : root["chargingitem"].items()) {
        auto* pack = ZRMChargingItemObject::create();
        pack->setidentity(row["id"].asInt64());
        pack->setMarketItemID(ZRMChargingItemMarketItemID::create(row["marketitemid"].asInt64()));
        pack->setName(row["name"].asString());
        pack->setDescription(row["description"].asString());
        pack->setPrice(ZRMChargingItemPrice::create(row["price"].asInt64()));
        pack->setProductID(ZRMChargingItemProductID::create(row["productid"].asString()));
        pack->setMagicKnifeArr(ZRMMagicKnife::createArray(knivesInPack(row["knife"].asDouble())));
        m_packs.push_back(pack);
    }
}
