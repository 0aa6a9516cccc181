/*
 * The fixture starts the engine with an empty scene for a test and shuts it down afterwards. Time
 * moves only through step, on which wait, stepUntil and tap are built, and background work is
 * finished before a frame runs.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/net/WebSocket.h"

using namespace engine;

EngineTest::EngineTest() {
    setProblemHandler([this](const std::string& message) { m_problems.push_back(message); });
    Files::setDirectories(Files::programDirectory() + "package", m_writable.path());
    Files::setSearchPaths({"hd"});
    director().viewport().setFrameSize({640, 960});
    director().viewport().setDesignSize({320, 480});
    director().setContentScaleFactor(2);
    director().runScene(Scene::create());
}

// Background work ends first, since it may still use the engine. The handler holds this object and
// must be removed before it dies.
EngineTest::~EngineTest() {
    MainThread::waitForWork();
    director().shutDown();
    setProblemHandler({});
    for (const std::string& problem : m_problems) ADD_FAILURE() << problem;
}

void EngineTest::step(int count) {
    for (int done = 0; done < count; ++done) {
        MainThread::waitForWork();
        WebSocket::settleAll();
        director().step();
    }
}

void EngineTest::wait(float seconds) {
    // Rounds to whole frames: at 60 a second, 0.5 seconds are 30 steps.
    step(static_cast<int>(std::lround(seconds / director().frameInterval())));
}

bool EngineTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    const double end = director().time() + seconds;
    while (!condition()) {
        if (director().time() >= end) return false;
        step();
    }
    return true;
}

void EngineTest::tap(Vec2 point) {
    director().touches().began(0, point);
    director().touches().ended(0, point);
    step();
}
