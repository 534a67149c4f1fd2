#pragma once

#include "support/player.h"

// The moves of the spa, for its walkthroughs and for tests that stop half-way. Points are in the scene's layer.
namespace mq::test::spa {

inline constexpr const char* kArrow = "Common_ArrowIndication.png";
inline constexpr const char* kRing = "Common_Indication_Round.png";
/// From a pimple to the finger that holds the remover's tip on it.
inline constexpr Point kRemoverGrip{15, -148};
/// From the shower's head, where its water leaves, to the finger.
inline constexpr Point kShowerGrip{104, -100};
/// From the middle of the tan spray's mist to the finger.
inline constexpr Point kSprayGrip{196, -31};

/// Waits until the scene takes touches again.
void waitForTouch(Player& player);
/// Waits until the icon is the white one, and presses it.
void takeFromPanel(Player& player, const std::string& icon);
/// Presses a tool that stands beside the girl, by the point that follows the finger.
void takeByHandle(Player& player, const std::string& tool);
/// Where the hints of this picture stand.
std::vector<Point> hinted(Player& player, const char* hint);
/// Rubs along the points until the scene takes the tool out of the hand, and lifts the finger.
void workAlong(Player& player, const std::vector<Point>& path);

/// Plays the back spa from the tool with index `first` up to, but not including, `end`. The stones count as two: 6
/// lays them on the back and 7 takes them off.
void playBackTools(Player& player, int first, int end);
/// Plays one step of the face spa, 1 to 4, until its last tool is done.
void playFaceStep(Player& player, int step);
/// The same for the underarms, where the second shower and the second towel are 7 and 8.
void playUnderArmTools(Player& player, int first, int end, bool rightSideFirst = false);

}  // namespace mq::test::spa
