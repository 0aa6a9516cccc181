/*
 * Opens a window through SDL with an OpenGL ES 2 context, in a fixed order: video, context
 * attributes, driver, window, context. When video, window or context fails, `error` says why and
 * the result is null; the destructor then releases what already existed.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// SDL falls back to these drivers when it finds no display, and the game would run unseen.
bool driverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool startVideo(bool offscreen, std::string& error) {
    // Video that already runs keeps its driver, whatever `offscreen` asks for.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // The override outranks the SDL_VIDEODRIVER environment variable. SDL reads the hint while it
    // starts video, so it must be set before that.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a display: ") + SDL_GetError();
        return false;
    }
    // The hint also reflects the environment variable: a driver that shows nothing is accepted
    // when it was named, and refused when SDL merely fell back to it.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (driverWasChosen || !driverShowsNothing()) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY names one that answers";
    return false;
}

PixelSize fitToScreen(PixelSize size) {
    constexpr float UsableShare = 0.92f; // leaves room for the title bar
    SDL_Rect screen;
    if (driverShowsNothing() || SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
    // The 1 keeps small windows from growing. A size of 640 by 960 on a usable area of 1920 by
    // 1000 scales by 920 / 960 and becomes 613 by 920.
    const float scale = std::min({1.0f, UsableShare * screen.w / size.width, UsableShare * screen.h / size.height});
    return {static_cast<int>(std::lround(size.width * scale)), static_cast<int>(std::lround(size.height * scale))};
}

// Must run before the window is made, since SDL chooses the window's pixel format by these
// attributes.
void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::open(const Options& options, std::string& error) {
    if (!startVideo(options.offscreen, error)) return nullptr;
    std::unique_ptr<GlWindow> window(new GlWindow);

    askForGles2();
    // Video and the OpenGL driver stay loaded to the end of the process, for Mesa leaks whenever it is unloaded.
    SDL_GL_LoadLibrary(nullptr);
    const PixelSize size = fitToScreen(options.size);
    const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, SDL_WINDOW_OPENGL | kind);
    if (window->m_window) window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) {
        error = std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    return window;
}

GlWindow::~GlWindow() {
    // The context goes before the window it was made for; either may be missing when opening
    // failed.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

PixelSize GlWindow::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void GlWindow::makeCurrent() {
    SDL_GL_MakeCurrent(m_window, m_context);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
