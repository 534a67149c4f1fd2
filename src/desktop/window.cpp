#include "desktop/window.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/game.h"
#include "platform/render/screen.h"
#include "platform/stage/stage.h"
#include "shell/app/game_application.h"

namespace mq::desktop {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void askForSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this, unless it
    // is empty, which SDL would take as leave to try them all.
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            named && *named ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display (--headless needs none)");
}

Window::Window() {
    askForSurface(GameApplication::surfaceAttributes());
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("cannot draw with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    screen::useCurrentContext();
}

Window::~Window() { screen::release(); }

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    followPointer();
}

void Window::draw() {
    if (minimised_) return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    screen::drawFrame(width, height);
    SDL_GL_SwapWindow(window_.get());
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (button_ == Button::Finger) stage().touchMoved(toCanvas(event.motion.x, event.motion.y));
            break;
        case SDL_KEYUP: stage().keyReleased(event.key.keysym.sym == SDLK_ESCAPE ? Key::Back : Key::Other); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
                case SDL_WINDOWEVENT_ENTER:
                case SDL_WINDOWEVENT_LEAVE: crossedEdge(); break;
                default: break;
            }
            break;
        default: break;
    }
}

void Window::onButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Point at = toCanvas(button.x, button.y);
    if (button.state == SDL_PRESSED) {
        pressed(at);
    } else {
        released(at);
    }
}

// SDL sends a press only for a button that it does not hold, and that is a new finger whatever came before.
void Window::pressed(Point at) {
    button_ = Button::Finger;
    stage().touchBegan(at);
}

void Window::released(Point at) {
    switch (std::exchange(button_, Button::Free)) {
        case Button::Finger: stage().touchEnded(at); break;
        // SDL dropped the press of a lost button, so a tap made between two looks at the pointer comes as its release
        // alone.
        case Button::Lost:
            stage().touchBegan(at);
            stage().touchEnded(at);
            break;
        // The press began elsewhere, before the window went to the background, or where the window may not have
        // seen it: no finger was made of it.
        case Button::Free:
        case Button::Unjudged:
        case Button::LostAway: break;
    }
}

// Once the pointer has left the window or come in, a button let go may have been pressed outside, unseen.
void Window::crossedEdge() {
    if (button_ == Button::Lost) button_ = Button::LostAway;
}

// While SDL holds a button that the game has no finger for, the pointer's own button is looked at once a frame: once
// it is found up, its next press on the window is the finger.
void Window::followPointer() {
    if (button_ == Button::Finger) return;
    const bool pointerHolds = SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    // What the window was sent before the pointer was asked is SDL's once it pumps, and what came in while this frame
    // handled its events already is: SDL reads them once a frame. The game has had none of it, so a press, a release
    // or a crossing of the edge among it is handled first, and the pointer looked at again next frame.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP) || SDL_HasEvent(SDL_WINDOWEVENT)) return;
    int x = 0;
    int y = 0;
    if (!(SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK)) {
        button_ = Button::Free;
        return;
    }
    const bool onWindow = !minimised_ && SDL_GetMouseFocus() == window_.get();
    switch (button_) {
        case Button::Finger: break;
        case Button::Lost:
            if (pointerHolds && onWindow) {
                button_ = Button::Finger;
                stage().touchBegan(toCanvas(x, y));
                break;
            }
            [[fallthrough]];
        case Button::Free:
        case Button::Unjudged:
        case Button::LostAway: button_ = pointerHolds ? Button::Unjudged : Button::Lost; break;
    }
}

void Window::setMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised) {
        // Going to the background lets go of the finger, and what SDL holds then is judged afresh.
        button_ = Button::Unjudged;
        game::enterBackground();
    } else {
        game::enterForeground();
    }
}

Point Window::toCanvas(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {kCanvas.width * x / width, kCanvas.height * (height - y) / height};
}

}  // namespace mq::desktop
