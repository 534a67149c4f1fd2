/*
 * Carries calls from the Java side over to the game's thread. Nearly every function packs its
 * arguments into a closure and posts it to the stage, so the shared state and the settings are
 * touched only when the stage runs it. Pausing and resuming call the stage directly instead.
 */
#include "shell/bridge/callbacks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/java/host.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"
#include "shell/bridge/java_names.h"

namespace mq::callbacks {
namespace {

// The closure owns the value, because the caller's argument is gone by the time it runs.
template <typename T>
void handOver(T GameState::*field, T value) {
    stage().post([field, value = std::move(value)] { state.*field = value; });
}

void storeFlag(const char* key, bool value) {
    settings::setBool(key, value);
    settings::flush();
}

// Only the pointer is captured, so `message` must outlive the call, as the string literals passed
// below do.
void reportVideoAd(const char* message, bool available) {
    stage().post([message, available] {
        host().showMessageBox(message, message);
        storeFlag(java::kVideoAdAvailableKey, available);
    });
}

}  // namespace

void getMorePath(std::string path) { handOver(&GameState::MoreAppPath, std::move(path)); }

// Paths and links travel together, so that no step sees the paths of one call with the links of another.
void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> links) {
    stage().post([paths = std::move(paths), links = std::move(links)] {
        state.MoreAppImgPath = paths;
        state.MoreAppImgUrl = links;
    });
}

void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> links) {
    stage().post([paths = std::move(paths), links = std::move(links)] {
        state.MoreAppBTNImgPath = paths;
        state.MoreAppBTNImgUrl = links;
    });
}

void getMoreAppExtras(std::vector<int> extras) {
    stage().post([extras = std::move(extras)] {
        state.MoreAppExtras = extras;
        const std::array rates{&state.MoreInterstitialDisplayRate, &state.MoreInterstitialRefreshRate,
                               &state.MoreBTNRefreshRate};
        // A short list changes only the rates it reaches: {5, 2} sets the two interstitial rates
        // and leaves `MoreBTNRefreshRate` as it was.
        for (std::size_t i = 0; i < std::min(rates.size(), extras.size()); ++i) *rates[i] = extras[i];
    });
}

void isMoreAppShowFromService(bool show) { handOver(&GameState::isMoreAppShowFromService, show); }

void isshowFullAdAtLevelScreenFromService(bool show) {
    handOver(&GameState::isshowFullAdAtLevelScreenFromService, show);
}

// Goes to the settings alone; no field of the state holds it.
void isAdLoadFirstTimeAtLevelFromService(bool load) {
    stage().post([load] { storeFlag("isAdLoadFirstTimeAtLevelFromService", load); });
}

void FullAdClosedCallback(bool closed) { handOver(&GameState::FullAdClosed, closed); }

void isAdColonyAdAvailable() { reportVideoAd("AdColony ad Available", true); }

void AdColonyVideoShown() { reportVideoAd("AdColony Video Compelte", false); }

void PauseView() {
    // What pauses the view covers it, so a finger that is down is let go by that, never lifted from the game: the stage
    // cancels its touch.
    stage().pause();
}

void ResumeView() { stage().resume(); }

void ScaleMyView(const std::string& text) {
    // Text without a leading number reads as 0 and gives a scale of 1; "120px" gives 121. The sum
    // is made in `long long`, so adding 1 to the largest int does not overflow.
    const long long number = std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10),
                                                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    handOver(&GameState::ScalePixels, static_cast<float>(number + 1));
}

void getMountFilePath(const std::string& folder) {
    // The search path is in place before the flag is stored, the same flag that
    // `SplashScreen::CheckOBB` reads and clears.
    stage().post([path = folder + "/QEL"] {
        files::setSearchPaths({path});
        storeFlag("isObbLoaded", true);
    });
}

}  // namespace mq::callbacks
