/*
 * Moves scenes through three slots: a scene waits in m_next, runs in m_running and fades out in
 * m_leaving. A change that is asked for starts in the next unpaused step, and finishFade ends it.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCentre.h"
#include "engine/core/Singleton.h"

namespace engine {

Director& Director::shared() {
    static auto* director = new Director; // never destroyed: nodes that go at exit still call it
    return *director;
}

void Director::runScene(Scene* scene) {
    // Held first, because dismissing a slot may drop the last other reference to this scene.
    const Ref<Scene> entering = scene;
    m_touches.cancelAll();
    dismiss(m_next);
    dismiss(m_leaving);
    dismiss(m_running);
    m_running = entering;
    m_running->onEnter();
    finishFade();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene || scene == m_next || scene == m_running) return;
    dismiss(m_next);
    m_next = scene;
    m_fadeSeconds = fadeSeconds;
    m_touches.setEnabled(false);
}

void Director::beginFade() {
    m_touches.cancelAll();
    dismiss(m_leaving); // of a fade that this one cuts short
    m_leaving = m_running;
    m_running = std::exchange(m_next, {});
    m_fadeElapsed = 0;
    m_running->onEnter();
    if (!m_leaving) finishFade();
}

void Director::finishFade() {
    dismiss(m_leaving);
    // Another scene may have been asked for meanwhile; touches then stay off until its fade is
    // over.
    m_touches.setEnabled(!m_next);
    m_running->onEnterFinished();
}

void Director::dismiss(Ref<Scene>& scene) {
    // The slot is emptied before the scene hears of it, so calls back into the director no longer
    // find it there. A scene that never entered is cleaned up without onExit.
    const Ref<Scene> going = std::exchange(scene, {});
    if (!going) return;
    if (going->isOnStage()) going->onExit();
    going->cleanUp();
}

Scene* Director::visibleScene() const {
    return m_leaving && m_fadeElapsed < m_fadeSeconds / 2 ? m_leaving : m_running;
}

float Director::curtainOpacity() const {
    if (!m_leaving || m_fadeSeconds <= 0) return 0;
    // In a fade of 1 second this gives 0.5 at 0.25, 1 at 0.5, when the visible scene changes, and
    // 0 at the end.
    return std::max(0.f, 1 - std::abs(2 * m_fadeElapsed / m_fadeSeconds - 1));
}

Node* Director::overlay() {
    if (!m_overlay) {
        m_overlay = Node::create();
        m_overlay->onEnter();
        m_overlay->onEnterFinished();
    }
    return m_overlay;
}

void Director::step() {
    ++m_frameCount;
    m_time += m_frameInterval;
    Clock::advance(m_frameInterval);

    MainThread::runPosted();
    if (!m_paused) {
        if (m_next) beginFade();
        Scheduler::step(m_frameInterval);
        m_fadeElapsed += m_frameInterval;
        // The small allowance absorbs rounding in the summed intervals, which could otherwise cost
        // an extra frame.
        if (m_leaving && m_fadeElapsed >= m_fadeSeconds - 1e-4f) finishFade();
    }
    drainAutoreleasePool();
}

void Director::shutDown() {
    m_touches.cancelAll();
    dismiss(m_next);
    dismiss(m_leaving);
    dismiss(m_running);
    if (m_overlay) m_overlay->onExit();
    m_overlay.reset();

    MainThread::discardPosted();
    Scheduler::clear();
    drainAutoreleasePool();
    purgeSingletons();
    // Cleared and drained again, for singletons may leave timers or autoreleased objects behind as
    // they go.
    Scheduler::clear();
    NotificationCentre::purge();
    drainAutoreleasePool();
    *this = Director();
}

} // namespace engine
