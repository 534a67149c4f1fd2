#pragma once

#include <array>

#include "spa/tools/panel_scene.h"

namespace mq::spa {

/// Two patches of fuzz on the back, each of which one strip pulls off: the left one first.
class WaxStrips {
public:
    explicit WaxStrips(PanelScene& scene);

    void showHint();
    /// The pack stays on its shelf, and the finger gets a fresh strip.
    void takeStrip();
    void apply(const Rect& strip);

private:
    void finish();

    PanelScene& scene_;
    std::array<Sprite*, 2> patches_{};
    int side_ = 0;
};

}  // namespace mq::spa
