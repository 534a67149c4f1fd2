#pragma once

#include "platform/input/touch.h"
#include "platform/scene/node.h"

namespace mq {

/// A canvas-sized node that is placed by its corner, scales and rotates about its centre, and can listen for input.
/// Both listeners start switched off.
class Layer : public Node {
public:
    Layer() {
        setSize(kCanvas);
        setAnchor({0.5f, 0.5f});
        placeByCorner();
    }

    /// A listener that is off gets nothing, but keeps its claim on a finger that stays down.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool touchEnabled() const { return touchEnabled_; }
    /// Whether the touches that this layer claims are kept from the layers beneath.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    bool swallowsTouches() const { return swallowsTouches_; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    bool keysEnabled() const { return keysEnabled_; }

    /// Returns whether the layer claims the touch; only then does it get the moves and the end.
    virtual bool onTouchesBegan(const Touch&) { return true; }
    virtual void onTouchesMoved(const Touch&) {}
    virtual void onTouchesEnded(const Touch&) {}
    virtual void onKeyReleased(Key) {}

private:
    bool touchEnabled_ = false;
    bool swallowsTouches_ = false;
    bool keysEnabled_ = false;
};

}  // namespace mq
