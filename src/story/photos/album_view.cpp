/*
 * Runs the album scene: it shares the touches out between the panel of photos and the book, and
 * ends the level once the panel is empty. A touch that picks up a photo carries it until the
 * finger lifts; then the book takes the photo or the panel gets it back. Other touches, apart from
 * one on the home button, drive the book's grab, drag and release.
 */
#include "story/photos/album_view.h"

#include "shell/overlays/particle_setup.h"
#include "shell/toolkit/toolkit.h"
#include "story/photos/photo_files.h"

namespace mq::story {
namespace {

constexpr Point kLeftFrame{240, 458};
constexpr Point kRightFrame{769, 457};

}  // namespace

AlbumView::AlbumView() {
    const std::vector<std::string> photos = savedPhotos();
    createSprite(this, "AlbumBG.jpg", kCentre);
    addHomeButton({60 - 3 * state.I5_Width, kCanvas.height - 60}, 100);
    createSprite(this, "AlbumText.png", {527, 682}, 1);
    book_ = addAt<AlbumBook>(3, *this, photos.empty() ? "" : photos.front());
    panel_.createBottomPanel(photos);

    hint_ = addAt<HintAnimation>(100);
    const Point first = AlbumPanel::placeOf(0);
    if (!photos.empty()) hint_->OneWayHintAnimation(4, first.x, first.y, kRightFrame.x, kRightFrame.y, -1, 2);
    useWideLayout();
    scheduleOnce(&AlbumView::StartVocal, 1);
    addStoryPanel();
}

void AlbumView::StartVocal() { audio::playEffect("Set my photos beautifully in .mp3"); }

bool AlbumView::onTouchesBegan(const Touch& touch) {
    // A page that settles after the last photo is placed switches the touches on again.
    if (complete_) return false;
    // The exit popup has kept the last touch from ending.
    if (panel_.holdsPhoto()) {
        panel_.sendBack();
        homeButton()->setVisible(true);
    }

    if (pressHome(touch)) return false;
    // Paging is tried first, and a touch that turned the panel's page still reaches grab below,
    // which ignores anything at or below its own limit of y 260.
    if (!panel_.pressPaging(touch) && panel_.pick(touch)) {
        homeButton()->setVisible(false);
        hint_->HideHint();
    } else {
        book_->grab(touch);
    }
    return true;
}

void AlbumView::onTouchesMoved(const Touch& touch) {
    if (panel_.holdsPhoto()) {
        panel_.carryTo(touch.in(*this));
    } else {
        book_->drag(touch);
    }
}

void AlbumView::onTouchesEnded(const Touch& touch) {
    // Undoes the hiding in onTouchesBegan, whether or not the photo finds a frame.
    homeButton()->setVisible(true);
    if (panel_.holdsPhoto()) {
        drop(touch);
    } else {
        book_->release(touch);
    }
}

void AlbumView::drop(const Touch& touch) {
    // heldPhoto gives a reference into the panel's cards, so giveUp, which erases the card, has to
    // come after this.
    const auto side = book_->takePhoto(touch, panel_.heldPhoto());
    if (!side) {
        panel_.sendBack();
        return;
    }
    Appreciation_Dressup_Makup();
    PlayParticleToolComplete(this, side == AlbumPage::Side::Front ? kRightFrame : kLeftFrame);
    panel_.giveUp();
    if (panel_.empty()) CompletePhase();
}

void AlbumView::CompletePhase() {
    complete_ = true;
    disableTouchForGood();
    addAt<ParticleSetup>(100)->ResetParticle(true, {10, 10}, 0.1f);
    closeLevelAfter(1.2f);
}

}  // namespace mq::story
