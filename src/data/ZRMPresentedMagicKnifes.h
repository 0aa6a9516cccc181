#pragma once

#include "data/ZRMMagicKnife.h"
#include "data/ZRMPresentedObject.h"

/// A present of magic knives.
class ZRMPresentedMagicKnifes : public ZRMPresentedObject {
public:
    static ZRMPresentedMagicKnifes* create(Array<ZRMMagicKnife> knives) {
        auto* present = make<ZRMPresentedMagicKnifes>();
        present->initWithData(std::move(knives));
        return present;
    }
    void initWithData(Array<ZRMMagicKnife> knives) { m_knives = std::move(knives); }

    const Array<ZRMMagicKnife>& getMagicKnifes() const { return m_knives; }
    void addMagicKnife(ZRMMagicKnife* knife) { m_knives.push_back(knife); }
    /// Takes a copy, so that the present's own knives can be passed.
    void addMagicKnife(Array<ZRMMagicKnife> knives) {
        for (ZRMMagicKnife* knife : knives) addMagicKnife(knife);
    }

private:
    Array<ZRMMagicKnife> m_knives;
};
