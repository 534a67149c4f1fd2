#pragma once

#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "shell/toolkit/game_layer.h"

namespace mq {

/// Asks the player to install a newer version. The scene beneath runs on, but gets no touches.
class UpdateAppPopup : public GameLayer {
public:
    UpdateAppPopup();

    bool onTouchesBegan(const Touch& touch) override;
    void Start_Vocal() { Entry_Sound(); }
    /// This popup's clip is spelt without the blank.
    void Tap_Sound();

private:
    void Create_PlayArea();
    /// The entry; it pauses nothing.
    void PauseMethod();
    Sprite* addButton(const std::string& image, Point position, const std::string& caption, Color outline);

    Sprite* panel_ = nullptr;
    Sprite* yes_ = nullptr;
    Sprite* no_ = nullptr;
    Label* title_ = nullptr;
    Label* message_ = nullptr;
};

}  // namespace mq
