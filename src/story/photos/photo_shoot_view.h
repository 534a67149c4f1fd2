#pragma once

#include "frontend/level_scene.h"
#include "platform/render/progress_bar.h"
#include "story/photos/air_buttons.h"
#include "story/photos/restyle.h"
#include "story/photos/studio_set.h"

namespace mq::story {

/// The photo studio. The player restyles the girl and the set at will, and catches cameras until ten photos are taken.
class PhotoShootView : public LevelScene {
public:
    PhotoShootView();

    void Tap_Sound() { TapButtonSound(); }
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void StartView();
    void StartVocal();
    void CapturePhoto();
    void present(std::unique_ptr<Sprite> picture);

    StudioSet* set_ = add<StudioSet>();
    Restyle restyle_{*this, *set_, *addAt<HintAnimation>(100)};
    AirButtons buttons_{*this};
    Sprite* dim_ = nullptr;
    ProgressBar* progress_ = nullptr;
    int photosTaken_ = 0;
};

}  // namespace mq::story
