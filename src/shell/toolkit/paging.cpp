/*
 * Moves sprites between a place on the screen and one off it, and keeps the page count behind two
 * arrows. A slide records its goal before it starts, so settling can cut it short and still leave
 * the sprite where it was bound. An arrow's opacity doubles as its enabled state: after a page
 * change, `showArrows` must run before `arrowAt` is asked again.
 */
#include "shell/toolkit/paging.h"

#include "shell/toolkit/effects.h"
#include "shell/toolkit/layout.h"

namespace mq {

Slider::Slider(Sprite* sprite, Point away) : sprite_(sprite), in_(sprite->position()), out_(in_ + away), goal_(out_) {
    sprite->setPosition(out_);
}

void Slider::slideIn(float delay, float seconds, std::optional<SlideSound> sound) { slide(in_, delay, seconds, sound); }

void Slider::slideOut(float delay, float seconds, std::optional<SlideSound> sound) {
    slide(out_, delay, seconds, sound);
}

void Slider::slide(Point goal, float delay, float seconds, std::optional<SlideSound> sound) {
    goal_ = goal;
    sprite_->run(sequence(wait(delay), sound ? slideTo(seconds, goal, *sound) : slideTo(seconds, goal)));
}

void Slider::settle() const {
    sprite_->stopActions();
    sprite_->setPosition(goal_);
}

Pager::Pager(Sprite* back, Sprite* forward, int items, int perPage)
    : back_(back), forward_(forward), items_(items), perPage_(perPage) {}

Sprite* Pager::arrowAt(const Touch& touch) const {
    for (Sprite* arrow : {back_, forward_}) {
        if (arrow->opacity() == kReadyOpacity && touch.hits(arrow)) return arrow;
    }
    return nullptr;
}

void Pager::turn(Sprite* arrow) {
    BouncingJelly(arrow);
    page_ += arrow == forward_ ? 1 : -1;
}

void Pager::showArrows() const {
    back_->setOpacity(page_ > 0 ? kReadyOpacity : kDisabledOpacity);
    // With 5 items at 3 a page, page 0 lights the arrow since 3 < 5, and page 1 dims it since 6 is
    // not.
    forward_->setOpacity((page_ + 1) * perPage_ < items_ ? kReadyOpacity : kDisabledOpacity);
}

}  // namespace mq
