#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rules {

/// Narrows a sum to an int, stopping at the ends of its range: the terms come from outside and may be anything.
constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace rules
