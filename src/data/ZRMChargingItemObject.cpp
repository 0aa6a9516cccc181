/*
 * Joins three localized pieces around the number of knives and the price.
 */
#include "data/ZRMChargingItemObject.h"

#include "tavlo/TVLLocalizedString.h"

std::string ZRMChargingItemObject::createConfirmMessage() const {
    const auto text = [](const char* key) -> std::string { return Tavlo::TVLLocalizedString::getStringForKey(key); };
    // Without a price object the question shows 0.
    return text("message_magic_knives_buy1") + std::to_string(m_knives.size()) + text("message_magic_knives_buy2") +
           std::to_string(m_price ? m_price->getValue() : 0) + text("message_magic_knives_buy3");
}
