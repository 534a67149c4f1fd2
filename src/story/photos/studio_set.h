#pragma once

#include "platform/particles/particles.h"
#include "platform/render/sprite.h"
#include "platform/scene/layer.h"
#include "story/photos/studio_girl.h"

namespace mq::story {

/// All that a photo can show: the wall, the curtain, the lights and the girl.
class StudioSet : public Layer {
public:
    StudioSet();

    StudioGirl& girl() const { return *girl_; }
    Point curtainPosition() const { return curtain_->position(); }
    /// Both are numbered from 1.
    void changeWall(int number);
    void changeCurtain(int number);

    /// From now on the set zooms and pans, as if seen through a moving camera.
    void startZooming();
    void fireFlash();
    /// Takes the picture and saves it. The result is that file, or the picture alone if it could not be saved.
    std::unique_ptr<Sprite> photograph(const std::string& path);

private:
    void createLights();

    Sprite* wall_ = nullptr;
    Sprite* curtain_ = nullptr;
    Sprite* flash_ = nullptr;
    Particles* flashSparks_ = nullptr;
    StudioGirl* girl_ = nullptr;
};

}  // namespace mq::story
