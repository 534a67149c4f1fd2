#pragma once

#include <vector>

#include "dressup/girl_table.h"
#include "platform/render/sprite.h"
#include "platform/scene/layer.h"

namespace mq::dressup {

/// The wardrobe on the right: three items on shelves, or one dress on its hanger. A category has as many items as the
/// pack has thumbnails for it.
class ItemShelf : public Layer {
public:
    /// Items beyond this number can be shown, but take no taps.
    static constexpr int kTappableItems = 10;

    explicit ItemShelf(const GirlTable& girl);

    void SubPanelEntry();
    void HideSubPanel();
    void open(Category category);
    Category category() const { return category_; }

    /// Whether the touch brought the next dress, or the one before.
    bool pressLowerArrow(const Touch& touch) { return pressArrow(touch, lowerArrow_, 1); }
    bool pressUpperArrow(const Touch& touch) { return pressArrow(touch, upperArrow_, -1); }

    // Of the open category.
    bool offers(int item, const Touch& touch) const;
    bool isMarked(int item) const;
    void unmarkAll();

    void mark(Category category, int item);
    /// Null if there is none.
    Sprite* thumbnail(Category category, int item) const;

private:
    void furnish();
    void stock(const GirlTable& girl, Category category);
    void arrangeFor(Category category);
    bool pressArrow(const Touch& touch, Sprite* arrow, int step);
    void bounceIn(int item, float delay);

    std::vector<Sprite*> furniture_;  ///< All that slides in.
    std::vector<Sprite*> boards_;
    std::vector<Sprite*> pagingParts_;
    Sprite* lowerArrow_ = nullptr;
    Sprite* upperArrow_ = nullptr;
    PerCategory<std::vector<Sprite*>> thumbnails_;
    Category category_ = Hair;
    int shownDress_ = 1;
};

}  // namespace mq::dressup
