#pragma once

#include "platform/render/sprite.h"
#include "shell/toolkit/game_layer.h"

namespace mq {

/// Asks the player to rate the game, over the title screen or the level map. It removes itself when it is done.
class RateUsLevel : public GameLayer {
public:
    RateUsLevel();

    bool onTouchesBegan(const Touch& touch) override;
    void ViewStart() {}

private:
    void acknowledgeTap();
    void slideAway(Sprite* button, std::function<void()> whenOut, std::function<void()> atEnd);
    void openStore();

    Sprite* backdrop_ = nullptr;  ///< While it runs an action the popup ignores touches.
    Layer* panel_ = nullptr;
    Sprite* sure_ = nullptr;
    Sprite* later_ = nullptr;
    Sprite* close_ = nullptr;
};

}  // namespace mq
