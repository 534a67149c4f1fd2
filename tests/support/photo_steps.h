#pragma once

#include "support/player.h"

// The steps of the studio and the album, for their walkthroughs and tests.
namespace mq::test {

/// Waits until a flying button is well up on the screen and not yet caught.
const Node& waitForAirButton(Player& player, const std::string& pattern);
void takePhoto(Player& player);
/// Opens a restyle category (1 to 6), turning the panel's page if need be, and waits for its items.
void openCategory(Player& player, int category);
/// Presses the open item panel's "Up" or "Down" button.
void pageItems(Player& player, const std::string& way);

/// Drags a photo of the album's panel to a point of the scene's layer.
void dragPhotoTo(Player& player, Point point, int nth = 0);
inline constexpr Point kLeftAlbumFrame{262, 455};
inline constexpr Point kRightAlbumFrame{762, 455};
inline constexpr Point kBackArrow{18, 220};
inline constexpr Point kForwardArrow{1006, 220};

}  // namespace mq::test
