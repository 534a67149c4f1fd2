#include "shows/media/carousel.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr int kSlotCount = 3;
constexpr float kSlotSpacing = 150;
constexpr Point kOffScreen{-500, 0};
constexpr Color kCurrentTint{150, 150, 150};
constexpr const char* kArrow = "Magazine_View_next.png";

constexpr int pageOf(int index) { return index / kSlotCount; }
constexpr int slotOf(int index) { return index % kSlotCount; }

bool hitsReady(const Touch& touch, const Node* arrow) { return arrow->opacity() == kReadyOpacity && touch.hits(arrow); }

}  // namespace

void Carousel::Piece::slideIn(float delay, Action slide) const { sprite->run(sequence(wait(delay), std::move(slide))); }

void Carousel::Piece::settle() const {
    sprite->stopActions();
    sprite->setPosition(rest);
}

Carousel::Carousel(Node* parent, const CarouselColumn& column, float sideOffset, const std::string& format,
                   CarouselPaging paging)
    : column_(column), paging_(paging) {
    const auto addPiece = [&](const std::string& image, Point place) {
        const Point rest = place - Point{sideOffset, 0};
        return Piece{createSprite(parent, image, rest + kOffScreen, 10), rest};
    };
    panel_ = addPiece("Magazine_view_panel.png", column.panel);
    topArrow_ = addPiece(kArrow, column.topArrow);
    bottomArrow_ = addPiece(kArrow, column.bottomArrow);
    bottomArrow_.sprite->setRotation(-180);
    showArrows();

    for (int i = 0; i < kChoiceCount; ++i) {
        thumbnails_[i] =
            addPiece(getFormatedString(format, i + 1), column.topSlot - Point{0, kSlotSpacing * slotOf(i)});
        if (pageOf(i) == page_) continue;
        thumbnails_[i].settle();
        thumbnails_[i].sprite->setScale(0);
    }
    thumbnails_.front().sprite->setColor(kCurrentTint);
}

void Carousel::slideIn(float panelDelay, float thumbnailDelay) {
    const float seconds = column_.slideSeconds;
    panel_.slideIn(panelDelay,
                   column_.panelSounds ? slideTo(seconds, panel_.rest, kPanelEntry) : slideTo(seconds, panel_.rest));
    for (const Piece& arrow : {topArrow_, bottomArrow_}) arrow.slideIn(panelDelay, slideTo(seconds, arrow.rest));
    for (int i = 0; i < kSlotCount; ++i) {
        const Point rest = thumbnails_[i].rest;
        thumbnails_[i].slideIn(thumbnailDelay + 0.2f * i,
                               column_.thumbnailsSound ? slideTo(seconds, rest, kObjectEntry) : slideTo(seconds, rest));
    }
}

void Carousel::pressArrows(const Touch& touch) {
    if (hitsReady(touch, topArrow_.sprite)) {
        TapButtonSound();
        if (paging_.eagerTopArrow) {
            topArrow_.settle();
            TapSound();
        }
        BouncingJelly(topArrow_.sprite);
        Next_Prv_Item(0);
    } else if (hitsReady(touch, bottomArrow_.sprite)) {
        TapButtonSound();
        BouncingJelly(bottomArrow_.sprite);
        Next_Prv_Item(1);
    }
}

void Carousel::Next_Prv_Item(int page) {
    page_ = page;
    showArrows();
    const float delay = page == 0 ? 0 : paging_.secondPageDelay;
    for (int i = 0; i < kChoiceCount; ++i) {
        thumbnails_[i].settle();
        thumbnails_[i].sprite->setScale(0);
        if (pageOf(i) == page) BouncingJelly(thumbnails_[i].sprite, 0.2f, delay + 0.1f * slotOf(i));
    }
}

void Carousel::showArrows() {
    topArrow_.sprite->setOpacity(page_ == 0 ? kDisabledOpacity : kReadyOpacity);
    bottomArrow_.sprite->setOpacity(page_ == 0 ? kReadyOpacity : kDisabledOpacity);
}

std::optional<int> Carousel::thumbnailAt(const Touch& touch) const {
    for (int number = 1; number <= kChoiceCount; ++number) {
        if (number != current_ && touch.hits(thumbnails_[number - 1].sprite)) return number;
    }
    return std::nullopt;
}

void Carousel::pick(int number) {
    current_ = number;
    picked_.set(number - 1);
    for (int i = 0; i < kChoiceCount; ++i) {
        // The others may still have been sliding or popping in.
        thumbnails_[i].settle();
        thumbnails_[i].sprite->setScale(pageOf(i) == page_ ? 1 : 0);
        thumbnails_[i].sprite->setColor(i + 1 == number ? kCurrentTint : kWhite);
    }
    BouncingJelly(thumbnails_[number - 1].sprite);
}

}  // namespace mq::shows
