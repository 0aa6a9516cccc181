#pragma once

#include <string_view>

namespace engine {

/// Bends the progress between two keys: gives 0 for 0 and 1 for 1, and may overshoot on the way.
using Easing = float (*)(float progress);

/// The easing of that name in docs/animation-format.md, or null.
Easing easingNamed(std::string_view name);

} // namespace engine
