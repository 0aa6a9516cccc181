#pragma once

#include "api/Json.h"
#include "data/ZRMChargingItemObject.h"

using ZRMChargingItemArr = Array<ZRMChargingItemObject>;

/// The shop's catalogue: the packs of magic knives, in the server's order. It outlives a restart.
class ZRMChargingItemManager : public Object {
public:
    static ZRMChargingItemManager* sharedManager();
    static void purge();

    /// Replaces the packs by those of a getChargingItem.api answer.
    void loadChargingItem(const Json& root);

    const ZRMChargingItemArr& getAllChargingItem() const { return m_packs; }
    int getChargingItemCount() const { return static_cast<int>(m_packs.size()); }
    ZRMChargingItemObject* getChargingItem(int index) const { return objectAt(m_packs, index); }

private:
    ZRMChargingItemArr m_packs;
};
