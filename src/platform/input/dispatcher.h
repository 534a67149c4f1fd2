#pragma once

#include <vector>

#include "platform/scene/layer.h"

namespace mq {

/// Hands the one finger and the keys to the layers of a scene, topmost first.
class Dispatcher {
public:
    void touchBegan(Node& scene, Point world);
    void touchMoved(Point world);
    void touchEnded(Point world);
    void keyReleased(Node& scene, Key key);
    /// Ends the touch for those who hold it, where the finger last was, as a cancelled touch.
    void cancel();
    /// Drops the finger without telling anyone.
    void forget() { claims_.clear(); }

private:
    void deliver(const Touch& touch, void (Layer::*handler)(const Touch&));

    std::vector<Watched<Layer>> claims_;
    Point last_;
};

}  // namespace mq
