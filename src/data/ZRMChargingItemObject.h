#pragma once

#include <cstdint>
#include <string>

#include "data/ValueHolder.h"
#include "data/ZRMMagicKnife.h"

class ZRMChargingItemPrice : public ValueHolder<ZRMChargingItemPrice, std::int64_t> {};

class ZRMChargingItemMarketItemID : public ValueHolder<ZRMChargingItemMarketItemID, std::int64_t> {};

/// Which store sells a pack. There is only one, so the server names none.
class ZRMChargingItemMarketType : public Object {};

/// The name under which the store sells a pack.
class ZRMChargingItemProductID : public ValueHolder<ZRMChargingItemProductID, std::string> {
public:
    std::string getData() const { return getValue(); }
};

/// A pack of magic knives on sale in the shop.
class ZRMChargingItemObject : public Object {
public:
    static ZRMChargingItemObject* create() { return make<ZRMChargingItemObject>(); }

    /// The question put before the pack is bought, with its amount and price.
    std::string createConfirmMessage() const;

    std::int64_t getidentity() const { return m_identity; }
    void setidentity(std::int64_t identity) { m_identity = identity; }
    const Array<ZRMMagicKnife>& getMagicKnifeArr() const { return m_knives; }
    void setMagicKnifeArr(Array<ZRMMagicKnife> knives) { m_knives = std::move(knives); }
    ZRMChargingItemPrice* getPrice() const { return m_price; }
    void setPrice(ZRMChargingItemPrice* price) { m_price = price; }
    std::string getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::string getDescription() const { return m_description; }
    void setDescription(std::string description) { m_description = std::move(description); }
    ZRMChargingItemMarketItemID* getMarketItemID() const { return m_marketItemID; }
    void setMarketItemID(ZRMChargingItemMarketItemID* id) { m_marketItemID = id; }
    ZRMChargingItemMarketType* getMarketType() const { return m_marketType; }
    void setMarketType(ZRMChargingItemMarketType* type) { m_marketType = type; }
    ZRMChargingItemProductID* getProductID() const { return m_productID; }
    void setProductID(ZRMChargingItemProductID* id) { m_productID = id; }

private:
    std::int64_t m_identity = 0;
    Array<ZRMMagicKnife> m_knives;
    Ref<ZRMChargingItemPrice> m_price;
    std::string m_name;
    std::string m_description;
    Ref<ZRMChargingItemMarketItemID> m_marketItemID;
    Ref<ZRMChargingItemMarketType> m_marketType;
    Ref<ZRMChargingItemProductID> m_productID;
};
