#pragma once

#include "frontend/level_scene.h"
#include "shell/overlays/particle_setup.h"
#include "shows/media/carousel.h"

namespace mq::shows {

/// What the magazine maker and the newspaper maker share: a carousel of pictures and one of poses, which change a
/// preview, and a Next button that is earned by trying enough of both.
class PageMaker : public LevelScene {
public:
    bool onTouchesBegan(const Touch& touch) override;

protected:
    struct Setup {
        const char* background;
        float homeX;
        int nextZOrder;
        int destination;
        std::string pictureThumbnails;
        CarouselPaging picturePaging;
        /// Where a pick of each kind sparkles.
        Point pictureBurst;
        Point poseBurst;
    };

    /// The scene then hides the Next button in its own way.
    explicit PageMaker(const Setup& setup);

    virtual void picturePicked(int number) = 0;
    virtual void posePicked(int number) = 0;

    void slideCarouselsIn(float panelDelay, float thumbnailDelay);
    void lockTouchesFor(float seconds);
    int posesTried() const { return poses_.differentPicks(); }
    /// Three poses, and a picture other than the first.
    bool triedEnough() const { return posesTried() >= 3 && pictures_.differentPicks() > 0; }
    /// Once a visit.
    void showNext();
    Sprite* nextButton() const { return next_; }

private:
    Sprite* addBackground();
    void pick(Carousel& carousel, int number, Point burst);
    void pressNext();

    Setup setup_;
    Sprite* background_;  ///< While it runs an action the scene ignores touches.
    ParticleSetup* particles_;
    Layer* panels_;
    Carousel pictures_;
    Carousel poses_;
    Sprite* next_ = nullptr;
    bool nextShown_ = false;
};

}  // namespace mq::shows
