#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace mq {

/// A picture that is drawn into, one pixel to a design unit. It starts transparent and keeps its content. As a node it
/// shows that content like a sprite; it need not be in a scene to be used.
class RenderTarget : public Sprite {
public:
    RenderTarget(int width, int height);

    /// Draws the subtree at once, placed by the node's own position, scale and rotation from the lower-left corner of
    /// the target, whatever its ancestors do.
    void capture(Node& node);
    Pixels pixels() const;
    enum class Alpha { Keep, Drop };
    /// A sprite that is made from the file afterwards reads it afresh. A failure is logged and gives false.
    bool savePng(const std::string& path, Alpha alpha) const;

private:
    TexturePtr target_;
};

}  // namespace mq
