#pragma once

#include "data/ZRMPresentedObject.h"

/// A present of KP.
class ZRMPresentedKP : public ZRMPresentedObject {
public:
    /// Null unless there is something to give.
    static ZRMPresentedKP* create(std::int64_t kp) {
        auto* present = make<ZRMPresentedKP>();
        return present->initWithValue(kp) ? present : nullptr;
    }
    bool initWithValue(std::int64_t kp) {
        m_kp = kp;
        return kp > 0;
    }

    std::int64_t getKP() const { return m_kp; }

private:
    std::int64_t m_kp = 0;
};
