#pragma once

#include "platform/render/sprite.h"
#include "shell/toolkit/game_layer.h"

namespace mq {

/// The cross-promotion button. It stays hidden until the Java side has switched the service on and its image is on
/// disk, and it lets every touch through.
class MoreAppBTNCommon : public GameLayer {
public:
    explicit MoreAppBTNCommon(Point buttonPosition);

    Sprite* button() const { return button_; }
    bool onTouchesBegan(const Touch& touch) override;

private:
    void lookForImage();

    Sprite* button_ = nullptr;
};

}  // namespace mq
