/*
 * Fills the present box from an answer and takes out what has been received. Each row is turned
 * into one gift object, which then gets its id, and rows that yield no gift are left out.
 */
#include "data/ZRMPresentManager.h"

#include "engine/core/Singleton.h"

namespace {

/// A row has columns for all three kinds of gift; the first that is filled counts.
ZRMPresentedObject* readGift(const Json& row) {
    if (auto* kp = ZRMPresentedKP::create(row["kp"].asInt64())) return kp;
    // The count only decides whether there is a tool: a count of 3 still makes one present of one
    // tool.
    if (row["count"].asInt() > 0) {
        return ZRMPresentedTool::create(ZRMToolData::create(row["toolid"].asInt(), row["level"].asInt()));
    }
    const int knives = row["knife"].asInt();
    return knives > 0 ? ZRMPresentedMagicKnifes::create(ZRMMagicKnife::createArray(knives)) : nullptr;
}

} // namespace

ZRMPresentManager* ZRMPresentManager::sharedManager() {
    return Singleton<ZRMPresentManager>::get();
}

void ZRMPresentManager::purge() {
    Singleton<ZRMPresentManager>::purge();
}

void ZRMPresentManager::loadPresent(const Json& root) {
    for (const Json& row : root["present"].items()) {
        ZRMPresentedObject* present = readGift(row);
        if (!present) continue;
        present->setPresentID(ZRMPresentID::create(row["id"].asInt64()));
        m_allPresent.push_back(present);
    }
}

void ZRMPresentManager::deleteReceivedPresent() {
    // A present whose status was never set counts as not received and stays.
    std::erase_if(m_allPresent, [](const ZRMPresentedObject* present) { return present->isReceived(); });
}
