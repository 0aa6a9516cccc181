#pragma once

#include "engine/animation/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Smoke and sparkles from a ".plist" file (docs/animation-format.md). It starts emitting when it enters the stage,
/// and its particles move and scale with it.
class ParticleSystem : public Node {
public:
    /// Null when the file or its picture is missing or damaged.
    static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }
    bool init(const std::string& file);

    std::size_t particleCount() const { return m_particles.size(); }
    /// It emits no more and its last particle has gone.
    bool isFinished() const { return !m_emitting && m_particles.empty(); }

    std::string debugName() const override { return m_file; }
    void onEnter() override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float lifespan;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        float age = 0;
    };

    void advance(float seconds);
    void emit(float seconds);
    Particle newParticle() const;

    std::string m_file;
    ParticleRecipe m_recipe;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    /// Particles that are due but not yet born, mostly a fraction of one.
    float m_due = 0;
    bool m_emitting = true;
};

} // namespace engine
