#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/core/geometry.h"

namespace mq::desktop {

/// The game's window. The mouse is the finger, Esc is Back, and minimising is going to the background.
class Window {
public:
    static constexpr char kTitle[] = "Marquelle Runway Dreams";
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 768;

    /// Throws `std::runtime_error` if there is no display, or none with OpenGL ES 2.
    Window();
    ~Window();

    /// Hands all that has happened since the last call to the game.
    void pollEvents();
    void draw();
    bool closed() const { return closed_; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    /// What the left button is to the game. SDL hears nothing of a button let go while the window is hidden: it keeps
    /// that button held, drops the next press as one that it has had, and sends only its release.
    enum class Button : std::uint8_t {
        /// The game has no finger, and SDL holds no button.
        Free,
        /// The game has a finger down, from a press that SDL sent or one found on the pointer.
        Finger,
        /// SDL holds a button that the game has no finger for, and the pointer held one when last looked at: a finger
        /// held as the window went to the background, or a press made elsewhere. Its release is no tap.
        Unjudged,
        /// SDL holds a button that the pointer had let go when last looked at: the pointer's next press on the window
        /// is the finger, and a release alone is a whole tap, pressed and let go between two looks.
        Lost,
        /// As `Lost`, but the pointer has crossed the window's edge since: a release now may end a press that the
        /// window never saw, and is no tap.
        LostAway,
    };

    void handle(const SDL_Event& event);
    void onButton(const SDL_MouseButtonEvent& button);
    void pressed(Point at);
    void released(Point at);
    void crossedEdge();
    void followPointer();
    void setMinimised(bool minimised);
    Point toCanvas(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_{nullptr, SDL_GL_DeleteContext};
    Button button_ = Button::Free;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace mq::desktop
