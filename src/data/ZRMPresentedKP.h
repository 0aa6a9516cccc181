#pragma once

#include "data/ZRMPresentedObject.h"

/// A present of KP.
class ZRMPresentedKP : public ZRMPresentedObject {
public:
    /// Null unless there is something to give.
    static ZRMPresentedKP* create(std::int64_t kp) { return kp > 0 ? make<ZRMPresentedKP>(kp) : nullptr; }

    explicit ZRMPresentedKP(std::int64_t kp) : m_kp(kp) {}

    std::int64_t getKP() const { return m_kp; }

private:
    std::int64_t m_kp;
};
