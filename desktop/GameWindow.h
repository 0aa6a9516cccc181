#pragma once

#include "engine/core/Geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace engine {
class Renderer;
}

namespace desktop {

class Game;

/// The main loop of the real game. It turns the mouse and fingers into touches, Escape into the back key and a
/// minimised window into the background, and steps and draws the game until it ends or the window is closed.
class GameWindow {
public:
    GameWindow(Game& game, engine::Renderer& renderer) : m_game(game), m_renderer(renderer) {}

    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void followTextFocus();
    void draw();

    engine::Size eventArea() const;
    /// From a place given in fractions of the window, counted from its top left corner.
    engine::Vec2 fingerAt(float x, float y) const;
    engine::Vec2 mouseAt(int x, int y) const;

    Game& m_game;
    engine::Renderer& m_renderer;
    bool m_closed = false;
    bool m_composing = false;
};

} // namespace desktop
