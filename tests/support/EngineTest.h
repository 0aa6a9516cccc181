#pragma once

#include "engine/scene/Director.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

/// The fixture of tests that need the engine but not the whole game: an empty 320x480 scene on the stage, the built
/// package's "hd" pictures, a writable directory of its own and a clock that moves only when the test steps it.
/// A missing or damaged asset fails the test, unless the test collects it with `takeProblems`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static engine::Director& director() { return engine::Director::shared(); }
    static engine::Scene* scene() { return director().runningScene(); }
    const TemporaryDirectory& writable() const { return m_writable; }

    /// Each step first waits for the network and the other background work.
    static void step(int count = 1);
    static void wait(float seconds);
    /// Steps until the condition holds; false when it does not within the time.
    static bool stepUntil(const std::function<bool()>& condition, float seconds = 60);

    /// A finger comes down and lifts, and a step follows.
    static void tap(engine::Vec2 point);
    static void tap(const engine::Node* node) { tap(node->worldFrame().centre()); }

    std::vector<std::string> takeProblems() { return std::exchange(m_problems, {}); }

private:
    TemporaryDirectory m_writable;
    std::vector<std::string> m_problems;
};
