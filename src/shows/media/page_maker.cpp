/*
 * Builds the scene common to the page makers and sends each touch through a fixed order: the lock,
 * the home button, Next, then the arrows and thumbnails of both carousels. A picked thumbnail goes
 * through pick() for the shared feedback and then to the subclass hook, picturePicked or
 * posePicked. Next stays unpressable until the subclass calls showNext.
 */
#include "shows/media/page_maker.h"

#include <utility>

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr float kSideOffset = 120;
constexpr float kButtonY = 680.45f;

constexpr CarouselColumn kPictureColumn{
    .panel{78.71f, 395.98f},
    .topArrow{74.72f, 680.51f},
    .bottomArrow{71.73f, 124.43f},
    .topSlot{76.72f, 559.71f},
    .slideSeconds = 0.5f,
    .panelSound = std::nullopt,
    .thumbnailSound = kObjectEntry,
};

constexpr CarouselColumn kPoseColumn{
    .panel{220.48f, 393.98f},
    .topArrow{219.48f, 677.52f},
    .bottomArrow{214.49f, 119.44f},
    .topSlot{220.48f, 563.7f},
    .slideSeconds = 0.3f,
    .panelSound = kPanelEntry,
    .thumbnailSound = std::nullopt,
};

}  // namespace

// The order of the initializers counts: setup_ must be filled before addBackground reads it, and
// addBackground switches the layout before the carousels ask for sideOffset().
PageMaker::PageMaker(const Setup& setup)
    : setup_(setup),
      background_(addBackground()),
      particles_(addAt<ParticleSetup>(50)),
      panels_(add<Layer>()),
      pictures_(panels_, kPictureColumn, sideOffset(), setup.pictureThumbnails, setup.picturePaging),
      poses_(panels_, kPoseColumn, sideOffset(), girlsOwn("Girl_Pos_M_Thumb_%d.png")) {
    addHomeButton({setup.homeX - sideOffset(), kButtonY}, 20);
    next_ = createSprite(this, "Setting_Next.png", {931.31f + sideOffset(), kButtonY}, setup.nextZOrder);
    lockTouchesFor(1);
    EnableTouch();
}

Sprite* PageMaker::addBackground() {
    useWideLayout(kSideOffset);
    return createSprite(this, setup_.background, kCentre);
}

void PageMaker::slideCarouselsIn(float panelDelay, float thumbnailDelay) {
    poses_.slideIn(panelDelay, thumbnailDelay);
    pictures_.slideIn(panelDelay, thumbnailDelay);
}

// The lock is nothing but a wait action on the background, which onTouchesBegan looks for; when it
// ends, touches count again.
void PageMaker::lockTouchesFor(float seconds) { background_->run(wait(seconds)); }

bool PageMaker::onTouchesBegan(const Touch& touch) {
    if (background_->runsAction() || pressHome(touch)) return true;
    if (touch.hits(next_) && next_->opacity() == kReadyOpacity) {
        pressNext();
        return true;
    }
    pictures_.pressArrows(touch);
    poses_.pressArrows(touch);
    if (const auto number = pictures_.thumbnailAt(touch)) {
        pick(pictures_, *number, setup_.pictureBurst);
        picturePicked(*number);
    }
    if (const auto number = poses_.thumbnailAt(touch)) {
        // The carousel has taken the pick before the hook is called.
        pick(poses_, *number, setup_.poseBurst);
        posePicked(*number);
    }
    return true;
}

void PageMaker::pick(Carousel& carousel, int number, Point burst) {
    TapSound();
    Appreciation();
    particles_->ResetParticle(false, burst, 0);
    carousel.pick(number);
}

void PageMaker::showNext() {
    // The exchange sets the flag and returns its old value, so the first call passes and each
    // later one ends here.
    if (std::exchange(nextShown_, true)) return;
    next_->setOpacity(kReadyOpacity);
    ScaleInOutEffect(next_);
    particles_->ResetParticle(true, {}, 0.2f);
}

void PageMaker::pressNext() {
    TapButtonSound();
    BouncingJelly(next_);
    after(1, [this] {
        LevelScreenReplace();
        leaveThroughLoading(setup_.destination);
    });
}

}  // namespace mq::shows
