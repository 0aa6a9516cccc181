/*
 * Sets up the engine's shared singletons, lets the caller advance them step by step, and shuts
 * them down at the end. Two stages alive at once would overwrite each other's settings.
 */
#include "tests/fuzz/Stage.h"

#include "api/BuildSettings.h"
#include "app/ZRMSceneUtil.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"

namespace fuzz {

Stage::Stage() {
    setProblemHandler([](const std::string&) {});
    AudioEngine::shared().setSilent(true);
    BuildSettings::current().useServer("http://127.0.0.1:1");
    Files::setDirectories(Files::programDirectory() + "package", m_writable.path());
    Files::setSearchPaths({m_writable.path(), "hd"});

    Director& director = Director::shared();
    director.viewport().setFrameSize({640, 960});
    director.viewport().setDesignSize({320, 480});
    // The factor matches the sizes above: 640 by 960 is twice 320 by 480.
    director.setContentScaleFactor(2);
    ZRMSceneUtil::startScene(Scene::create());
}

Stage::~Stage() {
    // Work still under way must end before the director it may depend on is shut down.
    MainThread::waitForWork();
    Director::shared().shutDown();
}

void Stage::step(int count) {
    for (int done = 0; done < count; ++done) Director::shared().step();
}

} // namespace fuzz
