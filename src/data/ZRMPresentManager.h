#pragma once

#include "api/Json.h"
#include "data/ZRMPresentedKP.h"
#include "data/ZRMPresentedMagicKnifes.h"
#include "data/ZRMPresentedTool.h"

/// The present box: the gifts that the server keeps until the player receives them.
class ZRMPresentManager : public Object {
public:
    static ZRMPresentManager* sharedManager();
    static void purge();

    /// Appends the presents of a getPresent.api answer.
    void loadPresent(const Json& root);

    const Array<ZRMPresentedObject>& getAllPresent() const { return m_allPresent; }
    int getPresentCount() const { return static_cast<int>(m_allPresent.size()); }
    ZRMPresentedObject* getPresentObject(int index) const { return objectAt(m_allPresent, index); }

    void deleteReceivedPresent();
    void deleteAllPresents() { m_allPresent.clear(); }

private:
    Array<ZRMPresentedObject> m_allPresent;
};
