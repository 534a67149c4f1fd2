#pragma once

#include <array>

#include "platform/core/geometry.h"
#include "shell/app/game_state.h"

namespace mq::dressup {

enum Category : int { Hair, HeadTop, Dress, Ear, Neck, Hand, Footwear };

inline constexpr std::array kCategories{Hair, HeadTop, Dress, Ear, Neck, Hand, Footwear};
inline constexpr std::array kAccessories{HeadTop, Ear, Neck, Hand, Footwear};

template <typename T>
using PerCategory = std::array<T, kCategories.size()>;

/// In the pictures' names the categories count from 1.
constexpr int numberOf(Category category) { return category + 1; }

/// What the look array holds for an item that was taken off. Without a dress the girl wears her own outfit.
inline constexpr int kNoItem = -1;
/// How many items of a category have a place on the shelves. Dresses hang one at a time instead.
inline constexpr int kShelvedItems = 3;

using PointPerItem = std::array<Point, kShelvedItems>;

struct CategoryRow {
    Look::Slot slot;
    bool removable;
    Point star;  ///< Where its star and its burst start, in the scene.
    int page;    ///< Of the bar.
    float iconY;
};

inline constexpr PerCategory<CategoryRow> kCategoryRows{{
    {Look::Hair, false, {429, 645}, 0, 541},
    {Look::HeadTop, true, {427, 651}, 0, 431},
    {Look::Dress, true, {427, 455}, 0, 321},
    {Look::Ear, true, {433, 608}, 0, 211},
    {Look::Neck, true, {435, 551}, 1, 521},
    {Look::Hand, true, {496, 431}, 1, 381},
    {Look::Footwear, false, {437, 168}, 1, 241},
}};

/// The category's entry in the look array.
inline int& wornItem(Category category) { return state.MaintainDressupMakeup[kCategoryRows[category].slot]; }

}  // namespace mq::dressup
