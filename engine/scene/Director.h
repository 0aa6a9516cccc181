#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/Viewport.h"

namespace engine {

/// Runs the game: it holds the scene on the stage, fades from one scene to the next, and with each `step` moves
/// everything on by one frame. It never draws; the renderer asks it what is to be seen.
class Director {
public:
    static Director& shared();

    Viewport& viewport() { return m_viewport; }
    TouchDispatcher& touches() { return m_touches; }

    /// The design area, in points.
    Size winSize() const { return m_viewport.designSize(); }
    /// Pixels of a picture file to a point.
    float contentScaleFactor() const { return m_contentScaleFactor; }
    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// Puts the scene on the stage at once.
    void runScene(Scene* scene);
    /// Fades through black to the scene, from the next step on. Both scenes are on the stage, and no touch is
    /// delivered, until the fade is over.
    void replaceScene(Scene* scene, float fadeSeconds);
    bool isChangingScene() const { return m_next || m_leaving; }

    /// The newest scene on the stage.
    Scene* runningScene() const { return m_running; }
    /// The one to draw: the old scene during the first half of a fade.
    Scene* visibleScene() const;
    /// The black over the visible scene, from 0 to 1.
    float curtainOpacity() const;
    /// A node above every scene and the curtain, always on the stage, for what the platform shows.
    Node* overlay();

    /// One frame: results from other threads, the scene change, actions and timers, and last the autorelease pool.
    void step();
    /// Steps since the start, and the time they stand for.
    long long frameCount() const { return m_frameCount; }
    double time() const { return m_time; }

    /// While the game is paused, actions and timers stand still.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    /// While the loop is stopped, the platform neither steps nor draws.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// Asks the platform to close the game after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// Takes everything off the stage, drops all timers and singletons and is as new. Never from inside a step.
    void shutDown();

private:
    Director() = default;

    void beginFade();
    void finishFade();
    static void dismiss(Ref<Scene>& scene);

    Viewport m_viewport;
    TouchDispatcher m_touches;
    float m_contentScaleFactor = 1;
    float m_frameInterval = 1.f / 60;

    Ref<Scene> m_running;
    Ref<Scene> m_leaving;
    Ref<Scene> m_next;
    Ref<Node> m_overlay;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;

    long long m_frameCount = 0;
    double m_time = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

} // namespace engine
