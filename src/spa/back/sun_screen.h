#pragma once

#include "spa/tools/panel_scene.h"

namespace mq::spa {

/// The tube leaves a drop on the back, and the bare finger rubs it in.
class SunScreen {
public:
    explicit SunScreen(PanelScene& scene);

    bool dropped() const { return drop_->visible(); }
    void showHint();
    void squeeze(Point finger);
    void rub(Point finger);
    void liftFinger(Point finger);

private:
    bool canRubAt(Point finger) const;
    void finish();

    PanelScene& scene_;
    Sprite* drop_;
    Sprite* cream_;
    Sprite* rubHand_;
};

}  // namespace mq::spa
