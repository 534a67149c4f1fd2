#pragma once

#include "spa/tools/panel_scene.h"

namespace mq::spa {

/// The pimples, which the tip of the remover pops. A popped one has scale 0.
class Pimples {
public:
    /// `tipScale` is that of the collider at the remover's tip.
    Pimples(PanelScene& scene, std::span<const Point> places, float tipScale);

    void showHints();
    /// Tells whether none is left.
    bool pop(Point finger);

    /// The remover lies on its shelf, and is held upright.
    static void raise(Sprite* remover);
    static void lower(Sprite* remover);

private:
    PanelScene& scene_;
    Reach tip_;
    std::vector<Sprite*> pimples_;
};

}  // namespace mq::spa
