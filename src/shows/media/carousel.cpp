/*
 * Runs a column of five thumbnails over two pages, with a panel and two arrows. Each piece is
 * created at its resting place, and its `Slider` then moves it out until `slideIn`. The `Pager`
 * decides which thumbnails show, and scale hides the rest. Page turns and picks both settle the
 * thumbnails first, so that no running slide or bounce works against the new state.
 */
#include "shows/media/carousel.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr int kSlotCount = 3;
constexpr float kSlotSpacing = 150;
constexpr Point kOffScreen{-500, 0};
constexpr Color kCurrentTint{150, 150, 150};
constexpr const char* kArrow = "Magazine_View_next.png";

// Indexes 3 and 4 reuse slots 0 and 1, so thumbnails of different pages lie on top of each other.
constexpr int slotOf(int index) { return index % kSlotCount; }

Sprite* addPiece(Node* parent, const std::string& image, Point place, float sideOffset) {
    return createSprite(parent, image, place - Point{sideOffset, 0}, 10);
}

}  // namespace

Carousel::Carousel(Node* parent, const CarouselColumn& column, float sideOffset, const std::string& format,
                   CarouselPaging paging)
    : column_(column),
      paging_(paging),
      panel_(addPiece(parent, "Magazine_view_panel.png", column.panel, sideOffset), kOffScreen),
      topArrow_(addPiece(parent, kArrow, column.topArrow, sideOffset), kOffScreen),
      bottomArrow_(addPiece(parent, kArrow, column.bottomArrow, sideOffset), kOffScreen),
      pager_(topArrow_.sprite(), bottomArrow_.sprite(), kChoiceCount, kSlotCount) {
    bottomArrow_.sprite()->setRotation(-180);
    pager_.showArrows();

    for (int i = 0; i < kChoiceCount; ++i) {
        const Point slot = column.topSlot - Point{0, kSlotSpacing * slotOf(i)};
        Sprite* thumbnail = addPiece(parent, getFormatedString(format, i + 1), slot, sideOffset);
        thumbnail->setScale(pager_.shows(i) ? 1 : 0);
        // The second page's thumbnails get no travel: they wait in their slots at scale 0 and pop
        // in when the page turns.
        thumbnails_[i] = Slider(thumbnail, pager_.shows(i) ? kOffScreen : Point{});
    }
    thumbnails_.front().sprite()->setColor(kCurrentTint);
}

void Carousel::slideIn(float panelDelay, float thumbnailDelay) {
    const float seconds = column_.slideSeconds;
    panel_.slideIn(panelDelay, seconds, column_.panelSound);
    topArrow_.slideIn(panelDelay, seconds);
    bottomArrow_.slideIn(panelDelay, seconds);
    for (int i = 0; i < kSlotCount; ++i) {
        // Only the first page slides, each thumbnail 0.2 seconds after the one above it.
        thumbnails_[i].slideIn(thumbnailDelay + 0.2f * i, seconds, column_.thumbnailSound);
    }
}

void Carousel::pressArrows(const Touch& touch) {
    Sprite* arrow = pager_.arrowAt(touch);
    if (!arrow) return;
    TapButtonSound();
    if (paging_.eagerTopArrow && arrow == topArrow_.sprite()) {
        topArrow_.settle();
        TapSound();
    }
    // The page must be counted before `Next_Prv_Item`, which reads it to light the arrows and
    // choose the thumbnails.
    pager_.turn(arrow);
    Next_Prv_Item();
}

void Carousel::Next_Prv_Item() {
    pager_.showArrows();
    const float delay = pager_.onFirstPage() ? 0 : paging_.secondPageDelay;
    for (int i = 0; i < kChoiceCount; ++i) {
        thumbnails_[i].settle();
        thumbnails_[i].sprite()->setScale(0);
        // With a page delay of 0.3, thumbnail index 4 sits in slot 1 and pops in after 0.4
        // seconds.
        if (pager_.shows(i)) BouncingJelly(thumbnails_[i].sprite(), 0.2f, delay + 0.1f * slotOf(i));
    }
}

std::optional<int> Carousel::thumbnailAt(const Touch& touch) const {
    for (int number = 1; number <= kChoiceCount; ++number) {
        // Thumbnails 1 and 4 share a place, so this relies on a touch missing a sprite at scale 0.
        if (number != current_ && touch.hits(thumbnails_[number - 1].sprite())) return number;
    }
    return std::nullopt;
}

void Carousel::pick(int number) {
    current_ = number;
    // `number` must be 1 to 5. The bits count different picks, so picking the same thumbnail again
    // adds nothing.
    picked_.set(number - 1);
    for (int i = 0; i < kChoiceCount; ++i) {
        // The others may still have been sliding or popping in.
        thumbnails_[i].settle();
        thumbnails_[i].sprite()->setScale(pager_.shows(i) ? 1 : 0);
        thumbnails_[i].sprite()->setColor(i + 1 == number ? kCurrentTint : kWhite);
    }
    // Comes after the loop, whose `settle` would stop the bounce.
    BouncingJelly(thumbnails_[number - 1].sprite());
}

}  // namespace mq::shows
