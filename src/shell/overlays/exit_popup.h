#pragma once

#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "shell/toolkit/game_layer.h"

namespace mq {

/// Asks whether to leave the level, with the scene frozen beneath it.
class ExitPopup : public GameLayer {
public:
    ExitPopup();

    /// Freezes the scene and its sounds; call it right after adding the popup.
    void PauseMethod();
    void ResumeMethod();

    bool onTouchesBegan(const Touch& touch) override;

private:
    Sprite* addButton(const std::string& caption, Point position, float fontSize, Size box = {});
    void placeAnswers();
    void answerYes();
    void answerNo();
    void answerMoreAds();

    Sprite* dim_ = nullptr;
    Layer* board_ = nullptr;
    Sprite* yes_ = nullptr;
    Sprite* no_ = nullptr;
    Sprite* moreAds_ = nullptr;
};

}  // namespace mq
