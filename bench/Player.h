#pragma once

#include "engine/render/Renderer.h"
#include "tests/support/BattleJourney.h"

namespace bench {

/// Plays the real game with the journeys' steps, but as a player has it: in a window, with sound, and with a server
/// that saves to disk. The account has a well-filled tool box.
class Player : public BattleJourney {
public:
    /// Gets the name of each screen as the player sets out for it, and again once it is there.
    struct Tour {
        std::function<void(const std::string&)> setsOut = [](const std::string&) {};
        std::function<void(const std::string&)> arrives = [](const std::string&) {};
    };

    /// Throws when there is no OpenGL.
    static std::unique_ptr<engine::Renderer> openWindow();

    /// `folder` is for the game's and the server's files.
    Player(engine::Renderer& renderer, const TemporaryDirectory& folder);

    /// Launches the game anew and waits for the map.
    void start();
    /// From the map through every tab, a draw of the gacha and a won battle, back to the map.
    void takeTour(const Tour& tour);
    /// From the map to the map.
    void playBattle(bool win);
    /// Takes what the battles have brought out of the tool box, in the game and on the server.
    void discardFoundTools();

    /// Draws and waits until the frame is finished; a frame like the last one is left out.
    void draw();
    /// Runs in every step of the game from the next `start` on. The driver draws nothing by itself.
    void onEveryStep(std::function<void()> work) { m_onEveryStep = std::move(work); }

    using Journey::openTab;

private:
    void TestBody() override {}

    engine::Renderer& m_renderer;
    std::function<void()> m_onEveryStep = [] {};
    Ref<Object> m_ticker;
};

} // namespace bench
