#pragma once

#include "desktop/DataDirectory.h"
#include "desktop/Game.h"
#include "server/Server.h"
#include "tests/driver/Sighting.h"
#include "tests/support/TemporaryDirectory.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace engine {
class Renderer;
}

/// A command could not be done. The text says why, and ends with the tree of what was to be seen.
struct DriveError : std::runtime_error {
    explicit DriveError(const std::string& reason);
};

/// Plays the real game by touch, with no display or sound, on a clock that moves only when the driver steps it. Between
/// two frames it waits for the network, so a run repeats exactly for its seed. Asking for an asset that does not exist
/// ends the run. A name is a visible node's class, picture file, localized key or label text.
class Driver {
public:
    /// How long a command waits for its name, in the game's seconds.
    static constexpr float Patience = 90;

    /// Starts a server unless the options name one. Without a data directory the run has a temporary one.
    explicit Driver(desktop::Options options, unsigned seed = 1);
    ~Driver();

    /// Starts the game; one that is running is closed first, at once, as if it were killed.
    void launch();
    void quit();
    /// For the next launch.
    desktop::Options& options() { return m_options; }

    desktop::Game& game() { return *m_game; }
    /// Null when the options named another.
    server::Server* ownServer() { return m_server.get(); }

    void step(int count = 1);
    void wait(float seconds);
    /// `what` names the condition in the error.
    void until(const std::function<bool()>& condition, const std::string& what, float seconds = Patience);
    /// Until the name is to be seen and no scene is fading.
    void until(const std::string& name);
    void untilGone(const std::string& name);
    static bool sees(const std::string& name) { return !lookFor(name).empty(); }

    /// Waits until the topmost node of that name stands still and no loading overlay is up, then taps its middle.
    void tap(const std::string& name);
    void tap(const engine::Node* node);
    void tap(engine::Vec2 point);
    /// Moves in twelve steps, then rests for twelve more before it lifts.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Types into the edit box that has the focus, and presses return.
    void type(const std::string& text);
    void back();
    void shot(const std::string& path);

private:
    desktop::Options m_options;
    std::optional<TemporaryDirectory> m_temporary;
    std::unique_ptr<desktop::DataDirectory> m_data;
    std::unique_ptr<server::Server> m_server;
    std::unique_ptr<engine::Renderer> m_renderer;
    std::unique_ptr<desktop::Game> m_game;
    std::string m_problems;
};
