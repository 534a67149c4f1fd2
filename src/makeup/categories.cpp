/*
 * Holds the fixed facts about each makeup category and turns a category and item into a picture
 * name. The bar, the shelf and the scene read their rows here, and wornItem reads the shared game
 * state through the row's slot. The three image functions differ only in their format and share
 * one rule for necklaces.
 */
#include "makeup/categories.h"

#include "shell/toolkit/text.h"

namespace mq::makeup {
namespace {

constexpr Point kAtEyes{502.02, 527.76};
constexpr Point kAtCheeks{509.01, 490.82};

// Rows stand in the order of the Category values, because the lookup subtracts one from the
// category: Hair, 1, reads row 0. A new category needs its row at the same place.
constexpr PerCategory<CategoryRow> kRows{{{
    {Look::Hair, Choice::Replace, {272.4, 172.93}, {179.9, 50}, {502.02, 557.76}},
    {Look::Makeup2, Choice::Replace, {523.98, 203.88}, {154.9, 76.05}, kAtEyes},
    {Look::Makeup3, Choice::Replace, {782.56, 210.87}, {115.93, 77.55}, kAtEyes},
    {Look::Makeup4, Choice::Replace, {268.4, 190.91}, {177.42, 60.02}, kAtEyes},
    {Look::Makeup5, Choice::Toggle, {532.97, 180.92}, {163.89, 69.5}, kAtEyes},
    {Look::Makeup6, Choice::Toggle, {777.56, 204.88}, {132.92, 56.05}, kAtCheeks},
    {Look::Ear, Choice::Toggle, {243.44, 264.78}, {155.44, 73.63}, kAtCheeks},
    {Look::EyeColour, Choice::Replace, {500.91, 178.93}, {206.99, 67.5}, {503.02, 530.76}},
    {Look::Makeup9, Choice::Replace, {812.51, 206.88}, {64.94, 59.54}, {503.02, 429.92}},
    {Look::Makeup10, Choice::Toggle, {273.39, 213.87}, {156.39, 72.55}, {}},
    {Look::HeadTop, Choice::Toggle, {527.97, 172.93}, {121.41, 74}, {}},
}}};

/// The girls share their necklaces: each brings her second and third picture. Her first is the bare neck.
constexpr std::array kNecklaceOwners{"African", "Chinese", "Indian", "Russian", "UK"};

std::string itemImage(const char* format, const char* girl, Category category, int item) {
    // Tested first, so that a bare neck uses the girl's own picture; the necklace sum below would
    // turn item 0 into the first owner's.
    if (item == kNoItem) return getFormatedString(format, girl, category, 1);
    if (category != Necklace) return getFormatedString(format, girl, category, item);
    // Items go in pairs to the owners. Item 7 gives index 3, "Russian", and picture 2; item 10
    // gives index 4, "UK", and picture 3.
    return getFormatedString(format, kNecklaceOwners[(item - 1) / 2], category, 2 + (item - 1) % 2);
}

}  // namespace

const CategoryRow& rowOf(Category category) { return kRows[category]; }

int itemCount(Category category) { return category == Necklace ? kNecklaceCount : kItemCount; }

int wornItem(Category category) {
    const int item = state.MaintainDressupMakeup[rowOf(category).slot];
    // A number out of range counts as nothing worn: 7 in the earrings' slot gives kNoItem, as they
    // have three items.
    return item >= 1 && item <= itemCount(category) ? item : kNoItem;
}

std::string layerImage(const char* girl, Category category, int item) {
    return itemImage("%s_MUse_%d_%d.png", girl, category, item);
}

std::string closedEyeImage(const char* girl, Category category, int item) {
    return itemImage("%s_MUse_%d_%d_EB.png", girl, category, item);
}

std::string thumbnailImage(const char* girl, Category category, int item) {
    return itemImage("%s_MThumb_%d_%d.png", girl, category, item);
}

}  // namespace mq::makeup
