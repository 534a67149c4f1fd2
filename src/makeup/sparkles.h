#pragma once

#include <vector>

#include "makeup/category_bar.h"
#include "makeup/item_shelf.h"
#include "makeup/portrait.h"

namespace mq::makeup {

/// The glints on the panels, the girl and the room. Each is a child of what it decorates and keeps a rhythm of its own.
class Sparkles {
public:
    explicit Sparkles(const SparkleTable& table) : table_(table) {}

    void createGlitter(const CategoryBar& bar, ItemShelf& shelf, const Portrait& portrait, Sprite& background);
    /// Moves the sparkles of a necklace or a headpiece to where the item has its gems.
    void follow(Category category, int item);

private:
    /// Items `first` to `last` of every category that has them.
    void strewThumbnails(const ItemShelf& shelf, int first, int last) const;
    void strewGirl(const Portrait& portrait);

    const SparkleTable& table_;
    std::vector<Node*> onNecklace_;
    std::vector<Node*> onHeadpiece_;
};

}  // namespace mq::makeup
