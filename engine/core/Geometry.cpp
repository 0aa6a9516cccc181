/*
 * Builds rotations and skews from degrees, and maps rectangles and points through affine
 * transforms and back.
 */
#include "engine/core/Geometry.h"

#include <numbers>

namespace engine {
namespace {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace

Transform Transform::rotation(float degrees) {
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // With y up this turns clockwise: 90 degrees takes (1, 0) to (0, -1).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Transform Transform::skewing(float xDegrees, float yDegrees) {
    return {1, std::tan(radians(yDegrees)), std::tan(radians(xDegrees)), 1, 0, 0};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    // The mapped rectangle is spanned by two edge vectors from one corner. Negative parts move the
    // origin, and absolute parts add up to the size: 4 by 2 at the origin, turned by 90 degrees,
    // gives x 0, y -4, width 2, height 4.
    const Vec2 along{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(along.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(along.y, 0.f) + std::min(up.y, 0.f), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float FarAway = -1e6f;
    const float determinant = a * d - b * c;
    // Dividing by such a determinant would give infinite or useless values.
    if (std::abs(determinant) < 1e-12f) return {0, 0, 0, 0, FarAway, FarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
