#pragma once

#include <vector>

#include "makeup/girl_table.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"

namespace mq::makeup {

/// The shelves on the right, with the thumbnails of one category. It is built beside the screen, showing the hair.
/// Necklaces stand two to a page.
class ItemShelf : public Sprite {
public:
    enum Turn { Back = -1, Forward = 1 };

    ItemShelf(const GirlTable& girl, float sideOffset);

    void slideIn();
    void open(Category category);
    Category category() const { return category_; }

    bool offersTurn(Turn turn, const Touch& touch) const;
    void turnPage(Turn turn);

    /// The item of the open category under the touch, or `kNoItem`.
    int itemAt(const Touch& touch) const;
    bool isMarked(int item) const;
    /// Marks this item alone, or with `kNoItem` none.
    void mark(Category category, int item);

    /// Null if it was never made.
    Sprite* thumbnail(Category category, int item) const;

private:
    void furnish();
    void stock();
    void arrangeBoards();
    void clear();
    Sprite* arrow(Turn turn) const { return turn == Forward ? nextArrow_ : previousArrow_; }

    const GirlTable& girl_;
    std::vector<Sprite*> boards_;
    std::vector<Sprite*> pagePlates_;
    Sprite* nextArrow_ = nullptr;
    Sprite* previousArrow_ = nullptr;
    PerCategory<std::vector<Sprite*>> thumbnails_;
    Category category_ = Hair;
    int page_ = 0;
};

}  // namespace mq::makeup
