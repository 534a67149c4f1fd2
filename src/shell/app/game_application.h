#pragma once

#include "shell/app/scenes.h"

namespace mq {

/// Bits to a pixel, and samples for multisampling.
struct SurfaceAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// The game as an app: how it starts, and what it does when it leaves the screen and comes back.
class GameApplication {
public:
    /// What whoever makes the drawing surface has to ask for.
    static constexpr SurfaceAttributes surfaceAttributes() {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
    }

    /// Writes the start-up settings, gives the state its start values and opens the first scene, if there is one.
    /// It always succeeds.
    bool launch(SceneId firstScene = SceneId::SplashScreen);
    /// The music plays on, at volume 0.
    void enterBackground();
    void enterForeground();
};

}  // namespace mq
