#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A fraction from 0 to 1 as a colour channel or an opacity. An easing's overshoot is cut off.
inline std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.f, 1.f) * 255));
}

template <class T>
T mix(T from, T to, float share) {
    return from + (to - from) * share;
}

inline Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return toByte(mix(a, b, share) / 255); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

inline std::uint8_t multiply(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>(first * second / 255);
}

inline Color multiply(Color first, Color second) {
    return {multiply(first.r, second.r), multiply(first.g, second.g), multiply(first.b, second.b)};
}

} // namespace engine
