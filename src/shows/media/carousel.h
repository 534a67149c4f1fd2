#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "shell/toolkit/paging.h"
#include "shows/media/pages.h"

namespace mq::shows {

/// Where a carousel comes to rest, before the side offset, and how it gets there.
struct CarouselColumn {
    Point panel;
    Point topArrow;
    Point bottomArrow;
    Point topSlot;
    float slideSeconds;
    std::optional<SlideSound> panelSound;
    std::optional<SlideSound> thumbnailSound;
};

/// How one carousel's paging differs from the others'.
struct CarouselPaging {
    float secondPageDelay = 0.3f;
    /// The top arrow bounces afresh, and plays the thumbnails' tap as well as the buttons'.
    bool eagerTopArrow = false;
};

/// Five thumbnails, numbered from 1, on a panel that shows three at a time. The first starts as the current one.
class Carousel {
public:
    /// It waits off the screen until `slideIn`. `format` names the thumbnails' images.
    Carousel(Node* parent, const CarouselColumn& column, float sideOffset, const std::string& format,
             CarouselPaging paging = {});

    void slideIn(float panelDelay, float thumbnailDelay);
    /// Turns the page if the touch hits an arrow that leads to one.
    void pressArrows(const Touch& touch);
    /// Never the current one.
    std::optional<int> thumbnailAt(const Touch& touch) const;
    void pick(int number);

    /// The first thumbnail counts only once the player has come back to it.
    int differentPicks() const { return static_cast<int>(picked_.count()); }

private:
    void Next_Prv_Item();

    CarouselColumn column_;
    CarouselPaging paging_;
    Slider panel_;
    Slider topArrow_;
    Slider bottomArrow_;
    Pager pager_;
    std::array<Slider, kChoiceCount> thumbnails_;
    std::bitset<kChoiceCount> picked_;
    int current_ = 1;
};

}  // namespace mq::shows
