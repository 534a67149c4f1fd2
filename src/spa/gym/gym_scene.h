#pragma once

#include "frontend/level_scene.h"

namespace mq::spa {

/// What the two gyms share: their music, and the corner buttons that lead home and on to the spa.
class GymScene : public LevelScene, public LevelOpener {
protected:
    GymScene();

    /// Returns the Next button.
    Sprite* addCornerButtons(Point home, Point next);
    /// Whether the touch pressed one of them.
    bool pressCornerButton(const Touch& touch);

private:
    void leaveForSpa();

    Sprite* next_ = nullptr;
};

}  // namespace mq::spa
