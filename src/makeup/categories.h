#pragma once

#include <array>
#include <string>

#include "platform/core/geometry.h"
#include "shell/app/game_state.h"

namespace mq::makeup {

/// Numbered as on the bar and in the pictures' names.
enum Category : int { Hair = 1, Brows, Lashes, Liner, Shadow, Blush, Earrings, Iris, Lips, Necklace, Headpiece };

inline constexpr std::array kCategories{Hair,     Brows, Lashes, Liner,    Shadow,   Blush,
                                        Earrings, Iris,  Lips,   Necklace, Headpiece};

/// A value for each category.
template <typename T>
struct PerCategory {
    std::array<T, kCategories.size()> values{};

    constexpr T& operator[](Category category) { return values[category - 1]; }
    constexpr const T& operator[](Category category) const { return values[category - 1]; }
};

inline constexpr int kNoItem = 0;
inline constexpr int kItemCount = 3;
inline constexpr int kNecklaceCount = 10;

using PointPerItem = std::array<Point, kItemCount>;

enum class Choice {
    Replace,  ///< One item is always worn.
    Toggle,   ///< A tap on the worn item takes it off.
};

struct CategoryRow {
    Look::Slot slot;
    Choice choice;
    Point icon;       ///< On the bar.
    Point tick;       ///< On the icon.
    Point starStart;  ///< In the scene. The stars of necklaces and headpieces start at the item instead.
};

const CategoryRow& rowOf(Category category);
int itemCount(Category category);
/// From 1, or `kNoItem`. The dress-up scene shares some slots, and may leave numbers there that name no item here.
int wornItem(Category category);

/// `girl` is her word in the pictures' names. With `kNoItem`, the picture that the layer starts with.
std::string layerImage(const char* girl, Category category, int item);
std::string closedEyeImage(const char* girl, Category category, int item);
std::string thumbnailImage(const char* girl, Category category, int item);

}  // namespace mq::makeup
