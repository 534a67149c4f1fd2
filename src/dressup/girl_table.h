#pragma once

#include <optional>

#include "dressup/categories.h"

// All that differs between the five girls, but for their sparkles. Points of her pictures are in the girl's layer.
namespace mq::dressup {

/// The picture numbers of the item numbers that she arrives with. Taps in the scene are not translated.
struct Remap {
    std::array<int, 3> first{1, 2, 3};
    std::optional<int> others{};

    int operator()(int item) const {
        if (item < 1) return item;
        return item <= std::ssize(first) ? first[item - 1] : others.value_or(item);
    }
};

struct Remaps {
    Remap headTop{};
    Remap ear{};
    Remap neck{};
    Remap iris{};
    Remap shadow{};
    Remap lips{};
};

struct Placed {
    const char* image;
    Point position;
};

struct OwnOutfit {
    const char* dress;
    const char* second;  ///< Lies behind the body.
    bool secondOnArrival = false;
    bool secondWhenPutBack = false;
};

struct FacePoints {
    Point blush{561, 664};
    Point iris;
    Point brows;
    Point eyes;  ///< Lashes, liner and shadow.
    Point lips;
    Point eyelids;
};

/// A hair style whose two pictures have places of their own.
struct HairPoints {
    Point front;
    Point back;
};

/// For a girl who has a back picture to each style.
struct LayeredHair {
    std::array<HairPoints, kShelvedItems> onArrival;
    std::array<HairPoints, kShelvedItems> whenChosen;
};

/// The style that has the back picture of a girl with only one.
inline constexpr int kLongHair = 2;

struct GirlTable {
    const char* prefix;

    Point frontBody;
    Point head;
    PerCategory<Point> worn;  ///< The dress's entry is her own outfit's.
    FacePoints face;
    OwnOutfit ownOutfit;
    Remaps remaps{};
    PerCategory<PointPerItem> thumbnails;  ///< The dresses have one place for all.

    std::optional<Point> backHair{};
    std::optional<LayeredHair> layeredHair{};
    std::optional<Point> secondEar{};
    std::optional<PointPerItem> footwearOnArrival{};
    std::optional<PointPerItem> footwearWhenChosen{};
    /// Front bodies that go with certain dresses.
    std::optional<Placed> frontBodyForDress1{};
    std::optional<Placed> frontBodyForDresses3And8{};
    int firstLiner = 1;                     ///< What she wears if none was ever chosen.
    std::optional<int> earsOnlyWithHair{};  ///< She arrives without earrings in any other style.
    bool tapsRemapEar = false;
};

const GirlTable& chosenGirl();

}  // namespace mq::dressup
