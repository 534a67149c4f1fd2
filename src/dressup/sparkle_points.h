#pragma once

#include <vector>

#include "dressup/categories.h"

// Where the sparkles sit, as points on the pictures that carry them.
namespace mq::dressup {

using Points = std::vector<Point>;
using PointsPerItem = std::array<Points, kShelvedItems>;

/// By category, in the order of `kAccessories`.
using PerAccessory = std::array<PointsPerItem, kAccessories.size()>;

struct GirlSparkles {
    Points onOwnOutfit;
    PerAccessory onThumbnails;
    PerAccessory onAccessories;  ///< An accessory's sparkles that have no point are parked.
};

struct DressSparkles {
    Points onThumbnail;
    Points onDress;
};

const GirlSparkles& sparklesOfChosenGirl();
/// From dress 1 on. Further dresses have none.
const std::vector<DressSparkles>& sparklesOfDresses();

}  // namespace mq::dressup
