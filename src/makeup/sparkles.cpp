/*
 * Strews glinting sparkles over the category icons, the item thumbnails, the girl, the background
 * and the shelf. Points are in the space of the node that carries the sparkle, so a sparkle moves
 * with it. createGlitter builds everything and keeps the necklace and headpiece sparkles, which
 * follow later moves to suit the item. Until createGlitter has run, those lists are empty and
 * follow moves nothing.
 */
#include "makeup/sparkles.h"

#include <algorithm>

#include "shell/toolkit/toolkit.h"

namespace mq::makeup {
namespace {

using Points = std::vector<Point>;

// One row per category, in the order of the enumeration. Rows may differ in length, since strew
// makes one sparkle per point.
const PerCategory<Points> kOnIcons{{{
    {Point{214.85, 49}},
    {{19.12, 188.87}, {52.07, 73.06}, {75.03, 40.11}},
    {{30.07, 160.41}, {117.92, 50.59}},
    {{72.59, 59.02}, {107.53, 121.92}, {227.34, 61.02}},
    {{57.07, 90.47}, {181.86, 40.55}},
    {{46.06, 139.91}, {34.08, 43.07}, {114.95, 33.08}},
    {{121.5, 256.33}, {176.41, 150.51}, {53.61, 127.54}, {117.5, 217.4}},
    {{173.05, 103.44}, {205.99, 61.51}, {248.92, 89.46}},
    {Point{50.97, 84.49}},
    {{19.62, 183.37}, {87.5, 172.38}, {66.54, 82.53}, {142.41, 62.56}},
    {{82.48, 115.93}, {71.5, 50.03}},
}}};

const std::array<Points, kNecklaceCount> kOnNecklaceThumbnails{{
    {{83.45, 71.51}, {28.54, 69.51}},
    {{82.45, 73.5}, {27.54, 69.5}},
    {{59.49, 66.52}, {45.51, 38.56}},
    {Point{57.49, 55.53}},
    {{33.56, 91.48}, {95.45, 69.51}},
    {{45.54, 72.5}, {98.45, 91.47}},
    {{57.51, 45.55}, {92.45, 78.5}},
    {Point{57.51, 45.55}},
    {{31.56, 92.97}, {61.51, 57.03}},
    {{47.53, 85.98}, {101.44, 93.97}, {73.49, 54.03}},
}};

const Points kOnBackground{{808.74, 678.52}, {643.01, 728.43}, {869.64, 617.62}, {879.62, 360.04}, {904.58, 383},
                           {922.55, 348.06}, {352.49, 386},    {380.44, 542.74}, {380.44, 274.18}, {958.49, 755.39},
                           {332.52, 753.39}, {312.56, 567.7},  {278.61, 461.87}, {163.8, 482.84},  {380.44, 703.47},
                           {492.26, 756.39}, {790.77, 723.44}, {724.88, 725.44}, {676.96, 739.42}, {805.75, 556.72},
                           {884.62, 508.8}};

const Points kOnShelf{{79.07, 690.56}, {34.15, 563.77}, {14.18, 449.95}, {39.14, 321.16}, {81.07, 252.28}};

// Items count from 1. Brows, lashes, liner and shadow share the three points of the default case;
// only earrings and headpieces depend on the girl's table.
Points onThumbnail(const SparkleTable& table, Category category, int item) {
    switch (category) {
        case Hair:
        case Iris: return {};
        case Blush: return {Point{94.46, 158.88}};
        case Earrings: return {{42.06, 140.42}, {103.96, 121.45}, table.thirdOnEarringThumbnails};
        case Lips: return {Point{51.97, 67.51}};
        case Necklace: return kOnNecklaceThumbnails[item - 1];
        case Headpiece: return {table.onHeadpieceThumbnails[item - 1]};
        default: return {{33.05, 77.47}, {60.01, 32.54}, {101.94, 41.53}};
    }
}

std::vector<Node*> strew(Node* parent, const Points& points) {
    std::vector<Node*> sparkles;
    // A category or item without a node gets no sparkles.
    if (!parent) return sparkles;
    for (const Point point : points)
        sparkles.push_back(addGlintingSparkle(parent, point, random::between(3.5f, 6.5f), 1));
    return sparkles;
}

void moveToItem(const std::vector<Node*>& sparkles, const std::vector<Points>& byItem, int item) {
    // An item beyond the last row leaves the sparkles where they are, so a table with one row
    // serves all necklaces. The item must be at least 1, and its row must have a point for each
    // sparkle.
    if (item > std::ssize(byItem)) return;
    for (std::size_t i = 0; i < sparkles.size(); ++i) sparkles[i]->setPosition(byItem[item - 1][i]);
}

}  // namespace

void Sparkles::createGlitter(const CategoryBar& bar, ItemShelf& shelf, const Portrait& portrait, Sprite& background) {
    for (const Category category : kCategories) strew(bar.icon(category), kOnIcons[category]);
    strewThumbnails(shelf, 1, kItemCount);
    strewGirl(portrait);
    strew(&background, kOnBackground);
    strew(&shelf, kOnShelf);
    // Necklaces 4 to 10 come last: all five scenes build their sparkles in one and the same order.
    strewThumbnails(shelf, kItemCount + 1, kNecklaceCount);
}

void Sparkles::strewThumbnails(const ItemShelf& shelf, int first, int last) const {
    for (const Category category : kCategories) {
        // Capping at itemCount makes the second pass skip the shorter categories: with three items
        // the loop would run from 4 to 3, so not at all.
        for (int item = first; item <= std::min(last, itemCount(category)); ++item) {
            strew(shelf.thumbnail(category, item), onThumbnail(table_, category, item));
        }
    }
}

void Sparkles::strewGirl(const Portrait& portrait) {
    const std::vector<Node*> onEarrings = strew(portrait.layer(Earrings), table_.onEarrings);
    // Starts from the first row whatever she is wearing; follow sets the row for a given item. The
    // number of sparkles is fixed here by the length of that row.
    onNecklace_ = strew(portrait.layer(Necklace), table_.onNecklace.front());
    onHeadpiece_ = strew(portrait.layer(Headpiece), table_.onHeadpiece.front());
    if (!table_.subdued) return;
    // Needs at least one earring point in the girl's table. The sparkle stays in place at scale 0,
    // while those of the necklace are made invisible and can still be moved by follow.
    onEarrings.front()->setScale(0);
    for (Node* sparkle : onNecklace_) sparkle->setVisible(false);
}

void Sparkles::follow(Category category, int item) {
    if (category == Necklace) moveToItem(onNecklace_, table_.onNecklace, item);
    if (category == Headpiece) moveToItem(onHeadpiece_, table_.onHeadpiece, item);
}

}  // namespace mq::makeup
