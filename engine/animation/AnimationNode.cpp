/*
 * Plays one section at a time of a shared animation file. `play` picks the section, resets the
 * clock and schedules `advance`, which moves the clock, hands due events to the listener and
 * closes the round at the section's end. `draw` only reads the clock and turns the shapes of that
 * moment into renderer calls. The listener may call back into the node in the middle of a step, so
 * the order of state changes around those calls matters.
 */
#include "engine/animation/AnimationNode.h"

#include "engine/animation/AnimationCache.h"
#include "engine/animation/AnimationFile.h"
#include "engine/core/Diagnostics.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

/// Keeps the rounding of many small steps from costing one more frame.
constexpr double Tolerance = 1e-4;

/// The largest rectangle of the picture's proportions in the middle of the slot.
Rect fitted(Size picture, const Rect& slot) {
    // The smaller ratio wins, so the whole picture stays inside: 100 x 50 in a slot of 50 x 50
    // gives min(0.5, 1) and a size of 50 x 25.
    const Size size = picture * std::min(slot.width / picture.width, slot.height / picture.height);
    return Rect::at(slot.centre() - size.centre(), size);
}

} // namespace

bool AnimationNode::init(const std::string& file, int id, AnimationListener* listener) {
    m_file = AnimationCache::shared().load(file);
    if (!m_file) return false;
    m_id = id;
    m_listener = listener;
    setSize(m_file->canvas() / Director::shared().contentScaleFactor());
    setAnchor({0.5f, 0.5f});
    return true;
}

bool AnimationNode::play(const std::string& section, bool loop) {
    if (!hasSection(section)) {
        reportMissing("section", section + " of " + m_file->name());
        return false;
    }
    m_section = m_file->section(section);
    m_loop = loop;
    m_time = 0;
    m_nextEvent = 0;
    m_finished = false;
    m_paused = false;
    // Lets `reportEvents` notice a restart even when the listener plays the same section again.
    ++m_playCount;
    schedule(&AnimationNode::advance);
    return true;
}

bool AnimationNode::hasSection(const std::string& section) const {
    return m_file->section(section) != nullptr;
}

std::string AnimationNode::section() const {
    return m_section ? m_section->name : "";
}

void AnimationNode::replacePicture(const std::string& name, const std::string& file) {
    const AnimationPicture* slot = m_file->picture(name);
    if (!slot) return reportMissing("picture", name + " in " + m_file->name());
    // The key is the slot's address in the file, the same pointer that a shape carries in `draw`.
    // It stays valid because `m_file` holds the file.
    if (Texture* texture = TextureCache::shared().load(file)) m_replacements[slot] = texture;
}

std::string AnimationNode::debugName() const {
    return m_file->name();
}

void AnimationNode::onEnter() {
    Node::onEnter();
    if (m_section) schedule(&AnimationNode::advance); // Being removed from an earlier parent ended the timer.
}

void AnimationNode::advance(float seconds) {
    // A paused or finished node keeps its timer and skips the step, so `resume` only has to clear
    // a flag.
    if (!isPlaying()) return;
    // A callback may remove the node and drop its last other reference; this one keeps the members
    // alive until the step is over.
    const Ref<AnimationNode> alive = this;

    const double time = m_time + seconds * m_speed;
    m_time = std::min<double>(time, m_section->duration);
    // With a duration of 1, a step from 0.98 to 1.03 stops the clock at 1, reports the events up
    // to there and passes 0.03 on to the next round.
    if (reportEvents() && time >= m_section->duration - Tolerance) endRound(time - m_time);
}

bool AnimationNode::reportEvents() {
    const int playCount = m_playCount;
    const std::vector<AnimationEvent>& events = m_section->events;
    while (m_nextEvent < events.size() && events[m_nextEvent].time <= m_time + Tolerance) {
        // The index moves on before the callback, since a `play` in there sets it back to 0 for
        // the new section.
        const AnimationEvent& event = events[m_nextEvent++];
        if (m_listener) m_listener->OnTimeEvent(m_id, event.name, event.id);
        if (m_playCount != playCount || !isOnStage()) return false;
    }
    return true;
}

void AnimationNode::endRound(double overshoot) {
    m_finished = !m_loop;
    // The remainder keeps the clock inside the round however long the step was: an overshoot of
    // 2.3 in a section of 1 gives 0.3.
    m_time = m_loop ? std::fmod(overshoot, m_section->duration) : m_section->duration;
    m_nextEvent = 0;
    // This comes last, so a section started by the listener is not overwritten.
    if (m_listener) m_listener->OnAnimSectionEnd(m_id, m_section->name);
}

void AnimationNode::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_section) return;
    m_section->forEachShape(static_cast<float>(m_time), toWorld, [&](const AnimationShape& shape) {
        const Paint paint{multiply(shape.paint.color, color()), multiply(shape.paint.opacity, opacity()),
                          shape.paint.blend};
        if (!shape.picture) {
            renderer.fill(shape.area, shape.transform, paint);
        } else if (const auto replaced = m_replacements.find(shape.picture); replaced != m_replacements.end()) {
            Texture& texture = *replaced->second;
            renderer.drawTexture(texture, fitted(texture.size(), shape.area), shape.transform, paint);
        } else if (shape.picture->texture) {
            // An empty slot without a replacement matches no branch and draws nothing.
            renderer.drawTexture(*shape.picture->texture, shape.area, shape.transform, paint);
        }
    });
}

} // namespace engine
