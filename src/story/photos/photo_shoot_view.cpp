/*
 * Runs the studio: a second after the scene is built the girl starts posing and the throwing of
 * buttons begins. The start of a touch goes to the restyling panels, its end to the buttons in the
 * air. A caught camera takes a numbered photo that flies into the progress bar, and the tenth
 * stops the throwing and leads to the album.
 */
#include "story/photos/photo_shoot_view.h"

#include "shell/toolkit/toolkit.h"
#include "story/photos/photo_files.h"

namespace mq::story {
namespace {

/// Where a photo flies into the progress bar.
constexpr Point kBarMouth{365, 743};

}  // namespace

PhotoShootView::PhotoShootView() {
    dim_ = createSprite(this, "EP_Transparent_Bg.png", kCentre, 99);
    dim_->setOpacity(0);
    addHomeButton({60 - 3 * state.I5_Width, kCanvas.height - 60}, 100);
    createSprite(this, "PSProgressBack.png", {512, 736}, 50);
    progress_ = addAt<ProgressBar>(51, "PSProgressFill.png", Point{509, 737}, Point{0, 1}, Point{1, 0});
    useWideLayout();

    scheduleOnce(&PhotoShootView::StartView, 1);
    scheduleOnce(&PhotoShootView::StartVocal, 1.2f);
    addStoryPanel();
}

void PhotoShootView::StartView() {
    set_->girl().startPosing();
    set_->startZooming();
    TouchMethod(5);
    buttons_.startThrowing();
}

void PhotoShootView::StartVocal() { audio::playEffect("Click on the camera button to.mp3"); }

bool PhotoShootView::onTouchesBegan(const Touch& touch) {
    if (pressHome(touch)) return false;
    restyle_.touch(touch);
    return true;
}

void PhotoShootView::onTouchesEnded(const Touch& touch) {
    if (buttons_.catchCamera(touch)) CapturePhoto();
    buttons_.catchOthers(touch);
}

void PhotoShootView::CapturePhoto() {
    // Counted first, because photo numbers start at 1 and the bar's share includes this photo.
    ++photosTaken_;
    set_->fireFlash();
    present(set_->photograph(photoPath(photosTaken_)));
    dim_->run(sequence(wait(1), fadeIn(0.2f), wait(1), fadeOut(0.2f)));
    if (photosTaken_ < kPhotoCount) return;

    DisableTouch();
    buttons_.stopThrowing();
    // The last photo takes 3 seconds to reach the bar, which then fills for 0.5, so both are over
    // before the scene changes.
    after(5, [] { openScene(SceneId::AlbumView, 1); });
}

void PhotoShootView::present(std::unique_ptr<Sprite> picture) {
    // The scene holds the photo from here on, and removeSelf at the end of the sequence takes it
    // out again.
    Node* photo = adopt(std::move(picture), 100);
    photo->setPosition(kCentre);
    photo->setScale(0);
    createSprite(photo, kPhotoFrame, photo->middle())->setScale(1.6f, 1.61f);

    // The share is fixed now, 30 percent for the third photo, since another may be taken in the 3
    // seconds before this one arrives.
    const auto fillBar = [this, percent = 100.0f * photosTaken_ / kPhotoCount] {
        PlayParticle(this, "ProgressHeartFeel.plist", kBarMouth);
        progress_->run(progressTo(0.5f, percent));
    };
    photo->run(sequence(wait(1), together(scaleTo(0.5f, 0.9f), rotateBy(0.5f, 0.9f)),
                        call([this] { PlayParticleToolComplete(this, kCentre); }), scaleTo(1, 1.1f),
                        together(moveTo(0.5f, kBarMouth), rotateBy(0.5f, 360), scaleTo(0.5f, 0)), call(fillBar),
                        removeSelf()));
}

}  // namespace mq::story
