#pragma once

#include "tests/support/TemporaryDirectory.h"

namespace fuzz {

/// The engine with the real package and an empty scene, silent and with no server to reach, for as long as this lives.
/// Missing and damaged files are not reported: being told of them is the right outcome.
class Stage {
public:
    Stage();
    ~Stage();

    const TemporaryDirectory& writable() const { return m_writable; }
    static void step(int count);

private:
    TemporaryDirectory m_writable;
};

} // namespace fuzz
