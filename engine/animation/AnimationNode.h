#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <string>

namespace engine {

class AnimationFile;
class Texture;
struct AnimationPicture;
struct AnimationSection;

/// Hears what an `AnimationNode` plays. A callback may play another section, or remove the node or the listener.
class AnimationListener {
public:
    /// Once for a section played once, and after every round of a looped one.
    virtual void OnAnimSectionEnd(int /*id*/, const std::string& /*section*/) {}
    virtual void OnTimeEvent(int /*id*/, const std::string& /*name*/, int /*eventId*/) {}

protected:
    ~AnimationListener() = default;
};

/// Plays the sections of a ".sam" file (docs/animation-format.md), and draws nothing until it is told to play one.
/// It draws one point per canvas unit from its lower left corner, while its content size, like a sprite's, is the
/// canvas divided by the content scale factor. The anchor starts at the centre.
class AnimationNode : public Node {
public:
    /// Null when the file is missing or damaged. The id tells the listener, which is not retained, who is calling.
    static AnimationNode* create(const std::string& file, int id = 0, AnimationListener* listener = nullptr) {
        return make<AnimationNode>(file, id, listener);
    }
    bool init(const std::string& file, int id, AnimationListener* listener);

    int id() const { return m_id; }

    /// Starts the section from its beginning, also on a paused node. Played once, it stays on its last frame.
    /// An unknown section is reported, gives false and changes nothing.
    bool play(const std::string& section, bool loop = false);
    bool hasSection(const std::string& section) const;
    /// The section last played; empty before the first.
    std::string section() const;
    bool isPlaying() const { return m_section && !m_finished && !m_paused; }

    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    /// 0.5 plays at half the pace.
    void setSpeed(float factor) { m_speed = std::max(0.f, factor); }

    /// In this node only, shows a picture file in place of the animation's picture of that base name, fitted to its
    /// slot. A missing picture or slot is reported and changes nothing.
    void replacePicture(const std::string& name, const std::string& file);

    /// The base name of the file.
    std::string debugName() const override;
    void onEnter() override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void advance(float seconds);
    /// Reports the events that are due; false when the listener has played something else or removed the node.
    bool reportEvents();
    void endRound(double overshoot);

    Ref<AnimationFile> m_file;
    int m_id = 0;
    AnimationListener* m_listener = nullptr;
    std::map<const AnimationPicture*, Ref<Texture>> m_replacements;

    const AnimationSection* m_section = nullptr;
    double m_time = 0;
    size_t m_nextEvent = 0;
    int m_playCount = 0;
    float m_speed = 1;
    bool m_loop = false;
    bool m_finished = false;
    bool m_paused = false;
};

} // namespace engine
