#pragma once

#include <SDL.h>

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

    void handle(const SDL_Event& event);
    void onButton(const SDL_MouseButtonEvent& button);
    void followPointer();
    void setMinimised(bool minimised);
    Point toCanvas(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_{nullptr, SDL_GL_DeleteContext};
    bool fingerDown_ = false;
    /// SDL holds the left button, which the pointer does not: it was let go where SDL did not hear it.
    bool pressLost_ = false;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace mq::desktop
