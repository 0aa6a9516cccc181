#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class Blend {
    Normal,
    Additive, ///< Only ever brightens: sparks, glows and rays.
};

/// How a picture is laid over what is beneath it.
struct Paint {
    Color color = Color::White; ///< Multiplies the picture's own colours.
    std::uint8_t opacity = 255;
    Blend blend = Blend::Normal;
};

} // namespace engine
