#pragma once

#include "platform/skeleton/skeleton.h"
#include "platform/text/label.h"
#include "shell/overlays/home_button.h"
#include "shell/toolkit/game_layer.h"

namespace mq::shows {

/// Lies over the TV finale: the girl thanks the player and asks for a rating. Only the home button leads on.
class rate_us_View : public GameLayer {
public:
    rate_us_View();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void addPanel();
    void ViewStart();
    void textChange(const std::string& text);
    void pressRate();
    void shrinkAway();

    Sprite* backdrop_ = nullptr;  ///< While it runs an action the view ignores touches.
    Skeleton* girl_ = nullptr;
    Label* words_ = nullptr;
    Sprite* rate_ = nullptr;
    HomeButton* home_ = nullptr;
    float voiceSeconds_ = 0;
};

}  // namespace mq::shows
