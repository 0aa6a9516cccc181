#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A window with its OpenGL ES 2 context, current on the thread that opened it. It is either a resizable window on the
/// screen, or one off screen, which needs no display.
class GlWindow {
public:
    struct Options {
        std::string title = {};
        PixelSize size = {640, 960};
        bool offscreen = false;
    };

    /// Null when there is no display or no OpenGL ES 2; `error` then says why, in words for the player. A window too
    /// large for the screen is made smaller, keeping its shape.
    static std::unique_ptr<GlWindow> open(const Options& options, std::string& error);

    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// The size of what is drawn, which on a dense display is more than the size that mouse events count in.
    PixelSize pixelSize() const;

    /// Needed only where a program has several contexts.
    void makeCurrent();
    /// Shows what has been drawn.
    void present();

    SDL_Window* handle() const { return m_window; }

private:
    GlWindow() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
