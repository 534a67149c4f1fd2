#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/geometry.h"
#include "platform/scene/node.h"

namespace mq {

class MoreAppBTNCommon;

/// Slots of the look array. The makeup and dress-up scenes share `Ear`, `HeadTop` and `Hair`.
namespace Look {
enum Slot : int {
    Makeup6 = 0,
    Hand = 1,
    Dress = 2,
    Ear = 3,        ///< Also makeup category 7.
    EyeColour = 4,  ///< Makeup category 8.
    Makeup2 = 5,
    Makeup3 = 6,
    Makeup4 = 7,
    Makeup5 = 8,
    HeadTop = 9,  ///< Also makeup category 11.
    Hair = 10,    ///< Also makeup category 1.
    Makeup9 = 11,
    Neck = 12,
    Footwear = 13,
    Makeup10 = 52,
};
}  // namespace Look

/// Codes for `WhichSubLevel`, which the loading scene reads.
namespace Destination {
enum Code : int {
    BackSpa = 100,
    FaceSpa = 101,
    UnderArms = 102,
    FaceSpaAgain = 103,
    Newspaper = 104,
    Tv = 105,
    DressUp = 106,
    LevelMap = 999,
    GirlSelection = 1001,
    Spinner = 223322,
};
}  // namespace Destination

inline constexpr int kLevelCount = 9;

/// What the scenes share. None of it outlives the process, and only the game's thread touches it.
struct GameState {
    int WhichCharacter = 1;  ///< 1 to 5.
    int whichLevel = -1;
    int WhichSubLevel = 0;
    int HowManyLevelPlayed = 0;  ///< Since the last rate-us popup.
    int WhichLevelFaceSpa = 0;

    /// The girl's look by `Look` slot: item numbers from 1, anything less is none.
    std::array<int, 120> MaintainDressupMakeup{};
    /// The ramp dresses drawn for the shows; -1 is not drawn yet.
    std::array<int, 20> Seleclt_Dress{};

    int choise_Magazine = 1;
    int choise_Ch_Pos_Magazine = 1;
    int Choise_Photo_Shoot_view_pos = 1;
    int Choise_Pos_News_Peper_Pos = 1;

    // The title screen's switches.
    int music = 1;
    int effects = 1;

    // Sounds that the next of their kind stops.
    audio::SoundId TagVocal = 0;
    audio::SoundId TagVocalIdle = 0;
    audio::SoundId VocalPlay = 0;
    audio::SoundId SFXPlay = 0;

    bool IsFirst = false;  ///< A girl has been chosen.
    bool IsFromMain = false;
    bool isMainScreen = false;
    bool isLevelScreen = false;
    bool isSubLevelScreen = false;  ///< Level 2, past the mall.
    bool IsPlayTap = false;
    bool IsRateUs = false;
    bool IsRateUsShow = false;
    bool Tv_view = false;
    bool IsInterviewReplay = false;
    bool IsSublevel = false;
    Point LastLevelPoint;

    bool isIphone5 = false;  ///< The wide layout.
    int I5_Width = 0;        ///< The margin by which corner buttons move outward.

    // Sent by the Java side.
    bool isMoreAppShowFromService = false;
    bool isshowFullAdAtLevelScreenFromService = false;
    bool FullAdClosed = false;
    std::string MoreAppPath;
    std::vector<std::string> MoreAppImgPath;
    std::vector<std::string> MoreAppImgUrl;
    std::vector<std::string> MoreAppBTNImgPath;
    std::vector<std::string> MoreAppBTNImgUrl;
    std::vector<int> MoreAppExtras;
    int MoreInterstitialDisplayRate = 3;
    int MoreInterstitialRefreshRate = 3;
    int MoreBTNRefreshRate = 3;
    float ScalePixels = 100;

    Watched<MoreAppBTNCommon> MoreBTNExit;

    /// Gives the look array its start values and forgets the ramp dresses.
    void resetLook();
    void forgetRampDresses();
};

extern GameState state;

/// The settings key that tells whether a level is open.
std::string levelKey(int level);

}  // namespace mq
