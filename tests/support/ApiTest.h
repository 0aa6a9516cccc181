#pragma once

#include "api/BuildSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

/// The engine's fixture, with the game's server addresses pointing at a scripted server of its own.
class ApiTest : public EngineTest {
protected:
    ApiTest() { BuildSettings::current().useServer(server.url()); }
    ~ApiTest() override { BuildSettings::current() = m_builtSettings; }

    LoopbackHttpServer server;

private:
    BuildSettings m_builtSettings = BuildSettings::current();
};
