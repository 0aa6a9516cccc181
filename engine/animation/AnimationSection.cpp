/*
 * Turns a section's tree of layers into the shapes of one moment. The walk goes depth first and
 * hands each layer's pose to the layers in it, so transform, opacity and tint build up on the way
 * down. A layer's own shape reaches the visitor before those of its inner layers, which therefore
 * lie on top. Nothing is kept between calls, so frames may be asked for in any order.
 */
#include "engine/animation/AnimationSection.h"

namespace engine {

namespace {

/// What a layer hands down to the layers in it.
struct Pose {
    float time;
    Transform transform;
    float opacity = 1;
    Color tint = Color::White;
    Blend blend = Blend::Normal;
};

Pose poseOf(const AnimationLayer& layer, const Pose& parent) {
    float time = parent.time - layer.delay;
    if (layer.repeat > 0) {
        time = std::fmod(time, layer.repeat);
        // `fmod` keeps the sign of the time: at 0.2 with a delay of 0.5 and a repeat of 2 it gives
        // -0.3, which becomes 1.7.
        if (time < 0) time += layer.repeat;
    }
    const Vec2 position = layer.position.at(time) + Vec2{layer.x.at(time), layer.y.at(time)};
    const Vec2 scale = layer.scale.at(time);
    return {
        .time = time,
        .transform = parent.transform * Transform::translation(position) *
                     Transform::rotation(layer.rotation.at(time)) * Transform::scaling(scale.x, scale.y),
        .opacity = parent.opacity * std::clamp(layer.opacity.at(time), 0.f, 1.f),
        .tint = multiply(parent.tint, layer.tint.at(time)),
        .blend = layer.blend.value_or(parent.blend),
    };
}

struct FrameWalk {
    const AnimationSection::ShapeVisitor& visitor;
    /// Layers that last until this time are shown whatever their clock says: on the last frame, the section's end.
    float holdFrom;

    void visit(const std::vector<AnimationLayer>& layers, const Pose& parent) const {
        for (const AnimationLayer& layer : layers) {
            // `from` and `to` are compared with the parent's clock, before this layer's delay and
            // repeat. `to` is exclusive, except on the last frame: in a section of 2, a layer
            // lasting until 2 still shows at 2.
            if (parent.time < layer.from || (parent.time >= layer.to && layer.to < holdFrom)) continue;
            const Pose pose = poseOf(layer, parent);
            // Opacity is multiplied downwards, so the inner layers would be invisible too.
            if (pose.opacity <= 0) continue;
            show(layer, pose);
            visit(layer.layers, pose);
        }
    }

    void show(const AnimationLayer& layer, const Pose& pose) const {
        const AnimationPicture* picture = layer.picture.at(pose.time);
        if (!picture && !layer.fill) return;
        const Size size = picture ? picture->size : *layer.fill;
        // Puts the pivot on the layer's origin: a pivot of 0.5, 0.5 in 100 x 40 starts the area at
        // -50, -20.
        const Rect area = Rect::at({-layer.pivot.x * size.width, -layer.pivot.y * size.height}, size);
        visitor({picture, area, pose.transform, {pose.tint, toByte(pose.opacity), pose.blend}});
    }
};

} // namespace

void AnimationSection::forEachShape(float time, const Transform& canvas, const ShapeVisitor& visitor) const {
    FrameWalk{visitor, time >= duration ? duration : AnimationLayer::Never}.visit(layers, {time, canvas});
}

} // namespace engine
