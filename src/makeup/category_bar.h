#pragma once

#include "makeup/categories.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"

namespace mq::makeup {

/// The table along the bottom, with three category icons to a page. It is built below the screen.
class CategoryBar : public Sprite {
public:
    CategoryBar();

    void slideIn();
    /// Sends the bar down or brings it back, and gives whether it is on its way down.
    bool toggleHidden(float seconds);

    /// Whether the touch turned the page.
    bool pressArrow(const Touch& touch);
    /// Whether the touch hits the icon of a category that is not the current one.
    bool offers(Category category, const Touch& touch) const;
    void mark(Category current);

    Sprite* icon(Category category) const { return icons_[category]; }
    Sprite* tick(Category category) const { return ticks_[category]; }

private:
    bool pressArrow(const Touch& touch, Sprite* arrow, int step);
    void changeBottomPanel();

    Sprite* leftArrow_ = nullptr;
    Sprite* rightArrow_ = nullptr;
    PerCategory<Sprite*> icons_;
    PerCategory<Sprite*> ticks_;
    int page_ = 0;
    bool hidden_ = false;
};

}  // namespace mq::makeup
