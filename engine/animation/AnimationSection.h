#pragma once

#include "engine/animation/Keyed.h"
#include "engine/core/Ref.h"
#include "engine/render/Paint.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace engine {

class Texture;

// What a ".sam" file holds; docs/animation-format.md says what each field means.

struct AnimationPicture {
    Size size;
    /// Null for an empty slot.
    Ref<Texture> texture;
};

struct AnimationLayer {
    static constexpr float Never = std::numeric_limits<float>::infinity();

    Keyed<const AnimationPicture*> picture;
    std::optional<Size> fill;
    Vec2 pivot{0.5f, 0.5f};
    Keyed<Vec2> position;
    Keyed<float> x;
    Keyed<float> y;
    Keyed<Vec2> scale{Vec2{1, 1}};
    Keyed<float> rotation;
    Keyed<float> opacity{1.f};
    Keyed<Color> tint;
    std::optional<Blend> blend;
    float from = -Never;
    float to = Never;
    float delay = 0;
    float repeat = 0;
    std::vector<AnimationLayer> layers;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    int id = 0;
};

/// One thing to draw in a frame of an animation.
struct AnimationShape {
    /// Null for a plain fill.
    const AnimationPicture* picture;
    Rect area;
    Transform transform;
    Paint paint;
};

struct AnimationSection {
    using ShapeVisitor = std::function<void(const AnimationShape&)>;

    std::string name;
    float duration = 0;
    std::vector<AnimationLayer> layers;
    /// In order of time.
    std::vector<AnimationEvent> events;

    /// The frame at that time, from back to front.
    void forEachShape(float time, const Transform& canvas, const ShapeVisitor& visitor) const;
};

} // namespace engine
