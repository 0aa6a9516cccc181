/*
 * Sets up the engine's singletons around one run of the application and takes them down again. The
 * constructor gives them their settings before it launches the application, `step` then drives the
 * activity and the director, and the destructor ends the run in a fixed order.
 */
#include "desktop/Game.h"

#include "api/BuildSettings.h"
#include "app/AppDelegate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace desktop {

using engine::Director;

std::string Game::packagePath() {
    return engine::Files::programDirectory() + "package";
}

Game::Game(const Options& options, bool launchesPrograms)
    : m_activity({options.language, options.dataDirectory, launchesPrograms}),
      m_application(std::make_unique<AppDelegate>()) {
    // `writablePath` below gives back what is set here, so this has to come first.
    engine::Files::setDirectories(packagePath(), writablePath(options));
    engine::Files::makeDirectories(engine::Files::writablePath());
    BuildSettings::current().useServer(options.serverUrl);
    Director::shared().viewport().setFrameSize(
        {static_cast<float>(options.size.width), static_cast<float>(options.size.height)});
    m_application->onLaunch();
}

Game::~Game() {
    engine::HttpClient::shared().cancelAll();
    m_application.reset(); // first, or it would bring the singletons that it takes its leave of back to life
    Director::shared().shutDown();
    engine::AudioEngine::shared().end();
}

void Game::step() {
    m_activity.update();
    if (Director::shared().isAnimating()) Director::shared().step();
}

void Game::setInBackground(bool inBackground) {
    // Repeated notices stop here: a window that is restored and then maximised brings the
    // application to the foreground once.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    if (inBackground) {
        Director::shared().touches().cancelAll();
        m_application->onEnterBackground();
    } else {
        m_application->onEnterForeground();
    }
}

bool Game::hasEnded() const {
    return Director::shared().hasEnded() || m_activity.isFinishing();
}

} // namespace desktop
