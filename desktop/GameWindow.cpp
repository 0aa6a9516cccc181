/*
 * Runs the game in its window until either ends. Each round takes the waiting events first, then
 * runs the steps that the pacer finds due, lets the system's text input follow the game's focus,
 * and draws last. Mouse and finger positions go through one conversion to the game's design
 * coordinates, which relies on the window size that `draw` keeps up to date in the viewport. Key
 * presses go to the focused text field if there is one, and otherwise only the back key counts.
 */
#include "desktop/GameWindow.h"

#include "desktop/FramePacer.h"
#include "desktop/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/widget/TextInput.h"

#include <SDL.h>

#include <thread>

namespace desktop {

using namespace engine;

namespace {

// `touchId` gives no negative number, so the mouse cannot be mixed up with a finger.
constexpr int MouseTouchId = -1;
constexpr int BackgroundPollMilliseconds = 250;

std::optional<TextInput::Key> editingKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: return TextInput::Key::Backspace;
    case SDLK_DELETE: return TextInput::Key::Delete;
    case SDLK_LEFT: return TextInput::Key::Left;
    case SDLK_RIGHT: return TextInput::Key::Right;
    case SDLK_HOME: return TextInput::Key::Home;
    case SDLK_END: return TextInput::Key::End;
    default: return std::nullopt;
    }
}

// SDL hands over a copy of the clipboard that the caller must free, so it is released once the
// text is inserted.
void paste(TextInput& input) {
    char* text = SDL_GetClipboardText();
    input.insertText(text);
    SDL_free(text);
}

// SDL's ids have 64 bits. Keeping the lowest 31 gives the same number for a finger's down, motion
// and up, which is what ties them together.
int touchId(const SDL_TouchFingerEvent& finger) {
    return static_cast<int>(finger.fingerId & 0x7fffffff);
}

} // namespace

void GameWindow::run() {
    using Clock = FramePacer::Clock;
    // Otherwise SDL would report a finger as a mouse too, and one tap would begin two touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetWindowTitle(m_renderer.window().handle(), m_game.activity().title().c_str());

    const std::chrono::duration<float> interval(Director::shared().frameInterval());
    FramePacer pacer(std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    while (!m_closed && !m_game.hasEnded()) {
        // The null pointer leaves the event in the queue for the poll below. Without an event the
        // loop still wakes four times a second; at sixty steps a second that makes about 15 steps
        // due, within the pacer's limit of 30.
        if (m_game.isInBackground()) SDL_WaitEventTimeout(nullptr, BackgroundPollMilliseconds);
        std::this_thread::sleep_until(pacer.nextStep());

        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        // The game may end during a step, and the steps still due are then dropped.
        for (int steps = pacer.takeSteps(Clock::now()); steps > 0 && !m_game.hasEnded(); --steps) m_game.step();
        followTextFocus();
        if (m_game.activity().takeMoveToBackRequest()) SDL_MinimizeWindow(m_renderer.window().handle());
        if (Director::shared().isAnimating()) draw();
    }
}

void GameWindow::draw() {
    const PixelSize pixels = m_renderer.window().pixelSize();
    // Set for each drawing, so that a resized window needs no handling of its own here.
    Director::shared().viewport().setWindowSize({static_cast<float>(pixels.width), static_cast<float>(pixels.height)});
    if (m_renderer.drawFrame(Director::shared())) m_renderer.window().present();
}

void GameWindow::handle(const SDL_Event& event) {
    TouchDispatcher& touches = Director::shared().touches();
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const bool leftButton = event.button.button == SDL_BUTTON_LEFT;

    switch (event.type) {
    case SDL_QUIT: m_closed = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN: handleKey(event.key); break;

    case SDL_MOUSEBUTTONDOWN:
        if (leftButton) touches.began(MouseTouchId, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: touches.moved(MouseTouchId, mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (leftButton) touches.ended(MouseTouchId, mouseAt(event.button.x, event.button.y));
        break;

    case SDL_FINGERDOWN:
        // A laptop's touch pad reports fingers too, but it is the mouse.
        if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            touches.began(touchId(finger), fingerAt(finger.x, finger.y));
        }
        break;
    case SDL_FINGERMOTION: touches.moved(touchId(finger), fingerAt(finger.x, finger.y)); break;
    case SDL_FINGERUP: touches.ended(touchId(finger), fingerAt(finger.x, finger.y)); break;

    case SDL_TEXTINPUT:
        m_composing = false;
        if (TextInput* input = TextInput::focused()) input->insertText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        // An empty text means that the composition is over, and the keys go to `handleKey`'s own
        // cases again.
        m_composing = event.edit.text[0] != '\0';
        if (TextInput* input = TextInput::focused()) input->setComposition(event.edit.text);
        break;
    }
}

void GameWindow::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: m_game.setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    // Coming back also falls through to `invalidate`: the renderer leaves out a frame like the
    // last one, and a still screen would not be drawn again by itself.
    case SDL_WINDOWEVENT_MAXIMIZED: m_game.setInBackground(false); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_renderer.invalidate(); break;
    }
}

void GameWindow::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool back = key == SDLK_ESCAPE || key == SDLK_AC_BACK;

    TextInput* input = TextInput::focused();
    if (!input) {
        // Holding the key down goes back only once. While a field has the focus, the same key ends
        // the editing instead.
        if (back && !event.repeat) m_game.activity().pressBack();
    } else if (m_composing) {
        // The keys belong to the input method.
    } else if (back || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input->endEditing();
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        paste(*input);
    } else if (const auto editing = editingKey(key)) {
        input->pressKey(*editing);
    }
}

void GameWindow::followTextFocus() {
    const TextInput* input = TextInput::focused();
    // Goes on only when SDL and the game disagree, so the system's text input is started or
    // stopped once for each change and not in every round.
    if (static_cast<bool>(SDL_IsTextInputActive()) == (input != nullptr)) return;
    m_composing = false;
    if (!input) return SDL_StopTextInput();

    const Viewport& viewport = Director::shared().viewport();
    // SDL places windows in its own units, the viewport in pixels. On a dense display with 640
    // units for 1280 pixels this is 0.5.
    const float toEvents = eventArea().width / viewport.windowSize().width;
    // Read from right to left: points become pixels, move to the picture's corner, then shrink to
    // SDL's units and turn over, as SDL counts down from the top. With a height of 960 units and a
    // factor of 0.5, pixel 200 from the bottom lands at 960 - 100 = 860.
    const Transform toWindow = Transform{toEvents, 0, 0, -toEvents, 0, eventArea().height} *
                               Transform::translation(viewport.pictureRect().origin()) *
                               Transform::scaling(viewport.pixelsPerPoint(), viewport.pixelsPerPoint());
    const Rect area = toWindow.bounds(input->inputArea());
    SDL_Rect whole{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                   static_cast<int>(area.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&whole);
}

Size GameWindow::eventArea() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_renderer.window().handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 GameWindow::fingerAt(float x, float y) const {
    const Viewport& viewport = Director::shared().viewport();
    return viewport.toDesign({x * viewport.windowSize().width, y * viewport.windowSize().height});
}

Vec2 GameWindow::mouseAt(int x, int y) const {
    // Dividing by the size in SDL's units makes the result independent of the pixel density: 320
    // of 640 units is 0.5, which `fingerAt` turns into pixel 640 of 1280.
    const Size area = eventArea();
    return fingerAt(static_cast<float>(x) / area.width, static_cast<float>(y) / area.height);
}

} // namespace desktop
