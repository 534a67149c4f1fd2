#pragma once

#include "platform/skeleton/skeleton.h"

namespace mq {

/// Hides every dress, hair style, sandal and jewel of the skeleton that all five girls share.
void hideWardrobe(Skeleton* girl);

/// Girl 0 to 4 in the outfit that she wears on the title screen and in the selection.
Skeleton* addStageGirl(Node* parent, int girlIndex, Point position, float scale, int zOrder);

}  // namespace mq
