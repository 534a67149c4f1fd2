#pragma once

#include <optional>

#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "shell/toolkit/motions.h"

// The makings of a side panel that slides in and shows its items a page at a time.
namespace mq {

/// A sprite that slides between its place and one off the screen.
class Slider {
public:
    Slider() = default;
    /// The sprite is in its place, and is moved out by `away`.
    Slider(Sprite* sprite, Point away);

    Sprite* sprite() const { return sprite_; }

    void slideIn(float delay, float seconds, std::optional<SlideSound> sound = {});
    void slideOut(float delay, float seconds, std::optional<SlideSound> sound = {});
    /// Stops the sprite's actions. A slide that is cut short ends where it was bound for.
    void settle() const;

private:
    void slide(Point goal, float delay, float seconds, std::optional<SlideSound> sound);

    Sprite* sprite_ = nullptr;
    Point in_;
    Point out_;
    Point goal_;
};

/// Keeps count of the open page, and works the two arrows. Items count from 0.
class Pager {
public:
    Pager(Sprite* back, Sprite* forward, int items, int perPage);

    bool onFirstPage() const { return page_ == 0; }
    bool shows(int item) const { return item < items_ && item / perPage_ == page_; }

    /// The lit arrow under the touch, or null.
    Sprite* arrowAt(const Touch& touch) const;
    /// Bounces the arrow, and counts a page in its direction.
    void turn(Sprite* arrow);
    void rewind() { page_ = 0; }
    /// Lights each arrow that leads to a page, and dims the other.
    void showArrows() const;

private:
    Sprite* back_;
    Sprite* forward_;
    int items_;
    int perPage_;
    int page_ = 0;
};

}  // namespace mq
