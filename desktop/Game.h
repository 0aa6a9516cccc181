#pragma once

#include "desktop/Options.h"
#include "desktop/activity/Activity.h"

#include <memory>

namespace engine {
class Application;
}

namespace desktop {

/// One run of the game library, from its launch to its end, with the activity around it. It has no window and no clock
/// of its own: the real window and the test driver each step it. A process holds one at a time.
class Game {
public:
    /// The built assets, beside the program.
    static std::string packagePath();
    /// The game's own folder in the data directory, so that no download can be named like the store's or the server's
    /// files.
    static std::string writablePath(const Options& options) { return options.dataDirectory + "/game"; }

    /// The options name a data directory and a server. The driver's game starts no browser or mail program.
    Game(const Options& options, bool launchesPrograms);
    ~Game();

    Activity& activity() { return m_activity; }

    /// One frame; in the background only the activity works on.
    void step();
    void setInBackground(bool inBackground);
    bool isInBackground() const { return m_inBackground; }
    bool hasEnded() const;

private:
    Activity m_activity;
    std::unique_ptr<engine::Application> m_application;
    bool m_inBackground = false;
};

} // namespace desktop
