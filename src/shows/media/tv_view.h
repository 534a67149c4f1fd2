#pragma once

#include "frontend/level_scene.h"

namespace mq::shows {

/// The story's last scene: the news names the girl the Marquelle of the year, and her magazines and newspapers pile up
/// on a desk. Done lays the thank-you view over it.
class TV_View : public LevelScene {
public:
    TV_View();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void addPicture();
    void addTicker();
    void addLoudspeakers();
    void addDesk();

    void Start_Vocal();
    void showStudio();
    void startThrows();
    void Magazine_Create();
    void News_Peper_create();
    void pressDone();

    Layer* screen_ = nullptr;
    Layer* desk_ = nullptr;
    Sprite* frame_ = nullptr;  ///< While it runs an action the scene ignores touches.
    Sprite* done_ = nullptr;
};

}  // namespace mq::shows
