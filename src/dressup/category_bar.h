#pragma once

#include <optional>
#include <vector>

#include "dressup/categories.h"
#include "platform/render/sprite.h"
#include "platform/scene/layer.h"

namespace mq::dressup {

/// The seven category icons on the left, on two pages. Its parts are built beside the screen.
class CategoryBar : public Layer {
public:
    CategoryBar();

    void MainPanelEntry();
    /// Whether the touch asked for the other page.
    bool pressArrow(const Touch& touch);
    bool changingPage() const { return runsAction(); }
    /// Marks the category under the touch and gives it, unless it is the current one.
    std::optional<Category> pressIcon(const Touch& touch);

    Sprite* panel() const { return panel_; }
    Sprite* lowerArrow() const { return lowerArrow_; }
    Sprite* upperArrow() const { return upperArrow_; }
    Sprite* icon(Category category) const { return icons_[category]; }
    Sprite* tick(Category category) const { return ticks_[category]; }

private:
    bool pressArrow(const Touch& touch, Sprite* arrow, int step);
    void showPage();
    void mark(Category current);

    Sprite* panel_ = nullptr;
    Sprite* lowerArrow_ = nullptr;
    Sprite* upperArrow_ = nullptr;
    std::vector<Sprite*> pagingParts_;
    PerCategory<Sprite*> icons_{};
    PerCategory<Sprite*> ticks_{};
    int page_ = 0;
};

}  // namespace mq::dressup
