#pragma once

#include "platform/scene/layer.h"

namespace mq {

/// The first scene, which gives way to the title after a second.
class SplashScreen : public Layer {
public:
    SplashScreen();

    void RunMyScene();
    /// Goes on to the title, and takes note of an expansion file that has been mounted.
    void CheckOBB();
};

}  // namespace mq
