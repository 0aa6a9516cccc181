/*
 * Simulates and draws the particles that a recipe describes. `init` loads the recipe and its
 * picture, and entering the stage starts the timer. Each `advance` moves the living particles,
 * lets `emit` add new ones and removes the expired, until the system is finished and the timer
 * stops. Particles live in the node's own space, and `draw` works out their size, colour and
 * opacity from their age.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/AssetText.h"
#include "engine/animation/Mixing.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <random>

namespace engine {

namespace {

/// Particles have dice of their own, so that they never change the game's luck, and every run rolls them alike.
struct Dice : Object {
    std::mt19937 generator;
};

float roll(ParticleRecipe::Spread spread) {
    // A mean of 10 with a variance of 2 gives values from 8 to 12. All systems take their numbers
    // from the one generator, in the order in which they ask.
    return spread.mean + spread.variance * std::uniform_real_distribution(-1.f, 1.f)(Singleton<Dice>::get()->generator);
}

} // namespace

bool ParticleSystem::init(const std::string& file) {
    const std::optional<ParticleRecipe> recipe = ParticleRecipe::load(file);
    if (!recipe) return false;
    m_file = file;
    m_recipe = *recipe;
    m_texture = loadPictureFor(Files::fullPath(file), m_recipe.picture);
    return m_texture != nullptr;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule(&ParticleSystem::advance);
}

void ParticleSystem::advance(float seconds) {
    // Exponential slowing does not depend on the step: two steps of 0.5 slow as much as one of 1.
    const float slowing = std::exp(-m_recipe.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + m_recipe.gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // After the move, so that new particles are first drawn where they were born.
    if (m_emitting) emit(seconds);
    // After `emit`, so that a particle that rolled a lifespan of 0 or less goes at once and `draw`
    // never divides by it.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (isFinished()) unschedule(&ParticleSystem::advance);
}

void ParticleSystem::emit(float seconds) {
    // This cannot fall below zero, because `m_due` is capped at the room and no more than that are
    // added.
    const auto room = static_cast<float>(m_recipe.maxParticles - m_particles.size());
    const bool burst = m_recipe.duration == 0;
    // The fraction waits for the next step: at 50 a second and 60 steps a second, 0.83 gives no
    // particle, then 1.67 gives one and leaves 0.67.
    m_due = burst ? room : std::min(room, m_due + m_recipe.emissionRate * seconds);
    for (; m_due >= 1; --m_due) m_particles.push_back(newParticle());

    m_elapsed += seconds;
    // A burst has a duration of 0 and so ends after its first step.
    m_emitting = m_recipe.duration < 0 || m_elapsed < m_recipe.duration;
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const Transform heading = Transform::rotation(-roll(m_recipe.angle));
    const float startSize = roll(m_recipe.startSize);
    // Braces evaluate their entries from left to right, so the order of the fields is the order of
    // the rolls; moving one changes what each run shows.
    return {
        .position = {roll(m_recipe.x), roll(m_recipe.y)},
        .velocity = heading.apply({roll(m_recipe.speed), 0}),
        .lifespan = roll(m_recipe.lifespan),
        .startSize = startSize,
        .endSize = m_recipe.endSize ? roll(*m_recipe.endSize) : startSize,
        .rotation = roll(m_recipe.rotation),
        .spin = roll(m_recipe.spin),
    };
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    // The picture's proportions at a width of 1, so a particle's size is its width: 64 x 32
    // becomes 1 x 0.5, and a size of 16 draws 16 x 8.
    const Size unitWide = m_texture->size() / m_texture->size().width;
    for (const Particle& particle : m_particles) {
        const float life = particle.age / particle.lifespan;
        // A variance larger than the mean can roll a size below 0, which is drawn as 0.
        const Size size = unitWide * std::max(0.f, mix(particle.startSize, particle.endSize, life));
        const Paint paint{
            .color = multiply(mix(m_recipe.startColor, m_recipe.endColor, life), color()),
            .opacity = multiply(toByte(mix(m_recipe.startOpacity, m_recipe.endOpacity, life)), opacity()),
            .blend = m_recipe.additive ? Blend::Additive : Blend::Normal,
        };
        const Transform place = Transform::translation(particle.position) * Transform::rotation(particle.rotation);
        renderer.drawTexture(*m_texture, Rect::at(-size.centre(), size), toWorld * place, paint);
    }
}

} // namespace engine
