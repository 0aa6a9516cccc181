#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>

namespace engine {

/// What a particle file holds; docs/animation-format.md says what each field means.
struct ParticleRecipe {
    /// Each particle draws its own value, up to `variance` either side of `mean`.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    /// Nothing, and reported, when the file is missing or damaged.
    static std::optional<ParticleRecipe> load(const std::string& file);

    std::string picture;
    std::size_t maxParticles = 0;
    Spread lifespan;
    float duration = 0;
    float emissionRate = 0;
    Spread x;
    Spread y;
    Spread angle;
    Spread speed;
    Vec2 gravity;
    float drag = 0;
    Spread startSize;
    std::optional<Spread> endSize;
    Spread rotation;
    Spread spin;
    Color startColor;
    Color endColor;
    float startOpacity = 0;
    float endOpacity = 0;
    bool additive = false;
};

} // namespace engine
