/*
 * Turns the album's pages a few degrees a step and keeps track of the spread that lies open. A
 * drag, an arrow or the opening makes a page active, and stepSettling moves it until it lies flat
 * and then works out spread_ anew. Arrows and the opening also run stepAutoTurn, which adds speed
 * and hands over to the next page. takeUp switches the touches off, and comeToRest schedules their
 * return.
 */
#include "story/photos/album_book.h"

#include <algorithm>

#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

using Side = AlbumPage::Side;

constexpr Point kBinding{512, 455};
constexpr int kCover = AlbumBook::kPageCount - 1;
constexpr int kLastSpread = 4;
constexpr int kBottomZ = 60;
constexpr int kTopZ = kBottomZ + AlbumBook::kPageCount;

// Degrees a step. A page that turns by itself settles at the same time.
constexpr float kForwardSpeed = 5;
constexpr float kBackwardSpeed = 3;
constexpr float kSettleSpeed = 3;

/// The strip below belongs to the photo panel.
constexpr float kLowestGrab = 260;
constexpr float kShortestDrag = 15;
// The finger's way for each degree.
constexpr float kDragLeft = 6;
constexpr float kDragRight = 4;

}  // namespace

AlbumBook::AlbumBook(GameLayer& scene, const std::string& samplePhoto) : scene_(scene) {
    Create_BookPage(samplePhoto);
    rightArrow_ = createSprite(&scene, "AlbumView_PageTurn_Right.png", {kCanvas.width - 62 + state.I5_Width, 220}, 100);
    leftArrow_ = createSprite(&scene, "AlbumView_PageTurn_Right.png", {62 - state.I5_Width, 220}, 100);
    leftArrow_->setFlippedX(true);
    leftArrow_->setOpacity(0);

    Next_Jump(kCover, kCover);
    scheduleEachStep(&AlbumBook::step);
}

void AlbumBook::Create_BookPage(const std::string& samplePhoto) {
    for (int i = 0; i < kPageCount; ++i) pages_[i] = addAt<AlbumPage>(i == 0 ? kBottomZ : kTopZ, kBinding);
    setObjects(samplePhoto);
}

void AlbumBook::setObjects(const std::string& samplePhoto) {
    // Page 0 stays bare, and so does the front of the cover. Spreads 0 to 4 show the backs of
    // pages 6 to 2 and the fronts of pages 5 to 1, ten frames in all.
    for (int i = 1; i < kPageCount; ++i) {
        if (i != kCover) pages_[i]->addFrame(Side::Front, samplePhoto);
        pages_[i]->addFrame(Side::Back, samplePhoto);
    }
}

std::optional<Side> AlbumBook::takePhoto(const Touch& touch, const std::string& photo) {
    // While the cover is shut spread_ is -1, and leftPage() would be 7, past the end of pages_.
    if (spread_ < 0 || spread_ > kLastSpread) return std::nullopt;
    if (pages_[rightPage()]->takePhoto(Side::Front, touch, photo)) return Side::Front;
    if (pages_[leftPage()]->takePhoto(Side::Back, touch, photo)) return Side::Back;
    return std::nullopt;
}

// Pages that move by themselves -------------------------------------------------------------------------------------

void AlbumBook::step() {
    // Both calls may move the same page in one step: forward by 5 + 3 = 8 degrees, backward by 3 +
    // 3 = 6.
    if (autoTurn_) stepAutoTurn();
    if (!active_) return;
    pages_[*active_]->setZOrder(kTopZ);
    if (settling_) stepSettling();
}

void AlbumBook::startTurning(Way way, int from, int to) {
    if (from < 0 || from > kCover) return;
    autoTurn_ = way;
    turnPage_ = from;
    stopPage_ = std::clamp(to, 0, kCover);
    takeUp(from, way);
    audio::playEffect("page turn.mp3");
}

void AlbumBook::takeUp(int page, Way way) {
    scene_.disableTouchForGood();
    grabbed_.reset();
    active_ = page;
    settling_ = way;
}

void AlbumBook::stepAutoTurn() {
    AlbumPage& page = *pages_[turnPage_];
    const bool forward = autoTurn_ == Way::Left;
    if (forward ? page.angle() >= AlbumPage::kLeft : page.angle() < AlbumPage::kRight) {
        page.turnBy(forward ? -kForwardSpeed : kBackwardSpeed);
        return;
    }
    page.setAngle(forward ? AlbumPage::kLeft : AlbumPage::kRight);
    if (forward ? turnPage_ > stopPage_ : turnPage_ < stopPage_) {
        turnNextPage();
        return;
    }
    autoTurn_.reset();
    comeToRest(0.2f);
}

void AlbumBook::turnNextPage() {
    const bool forward = autoTurn_ == Way::Left;
    turnPage_ += forward ? -1 : 1;
    // takeUp needs the way before autoTurn_ is emptied. In the 0.1 seconds until it is set again,
    // the new page moves by settling alone.
    takeUp(turnPage_, *autoTurn_);
    autoTurn_.reset();
    scheduleOnce(forward ? &AlbumBook::reset_NextOn : &AlbumBook::reset_PrevOn, 0.1f);
}

void AlbumBook::stepSettling() {
    AlbumPage& page = *pages_[*active_];
    const bool left = settling_ == Way::Left;
    if (left ? page.angle() >= AlbumPage::kLeft : page.angle() <= AlbumPage::kRight) {
        page.turnBy(left ? -kSettleSpeed : kSettleSpeed);
        return;
    }
    page.setAngle(left ? AlbumPage::kLeft : AlbumPage::kRight);
    // Page 5 laid on the left gives 6 - 5 - 0 = spread 1; laid on the right it gives 6 - 5 - 1 =
    // spread 0.
    spread_ = kCover - *active_ - (left ? 0 : 1);
    settling_.reset();
    active_.reset();
    comeToRest(0.1f);
}

void AlbumBook::comeToRest(float touchDelay) {
    Enable_Next();
    Enable_Prev();
    scene_.scheduleOnce(&GameLayer::EnableTouch, touchDelay);
}

void AlbumBook::Enable_Next() { rightArrow_->setOpacity(spread_ < kLastSpread ? kReadyOpacity : 0); }
void AlbumBook::Enable_Prev() { leftArrow_->setOpacity(spread_ > 0 ? kReadyOpacity : 0); }

// Under the finger --------------------------------------------------------------------------------------------------

void AlbumBook::grab(const Touch& touch) {
    grabbed_.reset();
    grabbedAt_ = touch.in(*this);
    // A page in the air has to land before another can be grabbed.
    if (active_ || grabbedAt_.y <= kLowestGrab) return;
    // These limits keep page 1 on the right and, once the album is open, the cover on the left.
    if (grabbedAt_.x > kBinding.x) {
        if (spread_ < kLastSpread) grabbed_ = rightPage();
    } else if (spread_ > 0) {
        grabbed_ = leftPage();
    }
}

void AlbumBook::drag(const Touch& touch) {
    const Point now = touch.in(*this);
    const Point before = touch.previousIn(*this);
    // active_ stays empty until the finger is more than 15 away from where it went down, so a mere
    // tap moves no page.
    if (!grabbed_ || distance(now, grabbedAt_) <= kShortestDrag) return;
    active_ = grabbed_;
    AlbumPage& page = *pages_[*active_];
    const float angle = page.angle();
    const float way = distance(now, before);
    // 60 units to the left turn the page by 10 degrees, and 40 to the right turn it back by 10. A
    // move may overshoot the end; the next one in the same direction lays the page flat.
    if (now.x < before.x) page.setAngle(angle > AlbumPage::kLeft ? angle - way / kDragLeft : AlbumPage::kLeft);
    if (now.x > before.x) page.setAngle(angle < AlbumPage::kRight ? angle + way / kDragRight : AlbumPage::kRight);
}

void AlbumBook::release(const Touch& touch) {
    grabbed_.reset();
    // Past -90 degrees the back is seen and the page goes on to the left; otherwise it falls back
    // to the right. This comes before the arrows, because pressArrow refuses while a page settles.
    if (active_) settling_ = pages_[*active_]->sideSeen() == Side::Back ? Way::Left : Way::Right;

    if (pressArrow(touch, rightArrow_, "arrow tap left side.mp3")) {
        Next_Jump(rightPage(), leftPage());
    } else if (pressArrow(touch, leftArrow_, "arrow tap right side.mp3")) {
        // From spread 2 this starts with page 3, which already lies on the right. The first step
        // finds it at rest and hands over to page 4, which does the turning and, being the stop
        // page, ends the run.
        Prev_Jump(rightPage(), leftPage());
    }
}

bool AlbumBook::pressArrow(const Touch& touch, Sprite* arrow, const char* sound) {
    // The opacity doubles as the mark that the arrow is enabled; Enable_Next and Enable_Prev set
    // it.
    if (!touch.hits(arrow) || settling_ || arrow->opacity() != kReadyOpacity) return false;
    TapEffectCommon(arrow);
    audio::playEffect(sound);
    return true;
}

}  // namespace mq::story
