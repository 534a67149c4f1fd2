#pragma once

#include <string>
#include <vector>

/// What the app's Java side tells the game, under the names of its native methods. Safe from any thread: pausing and
/// resuming act at once, and all else is handed to the game's thread, which takes it before its next step.
namespace mq::callbacks {

void getMorePath(std::string path);
void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> links);
void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> links);
/// The first three values, as far as there are any, are also the three rates.
void getMoreAppExtras(std::vector<int> extras);

void isMoreAppShowFromService(bool show);
void isshowFullAdAtLevelScreenFromService(bool show);
void isAdLoadFirstTimeAtLevelFromService(bool load);
void FullAdClosedCallback(bool closed);
void isAdColonyAdAvailable();
void AdColonyVideoShown();

/// Sound is not touched.
void PauseView();
void ResumeView();

/// Reads the whole number at the start of the text; one that is too large counts as the largest there is.
void ScaleMyView(const std::string& text);
/// From now on assets are looked up in the expansion file alone.
void getMountFilePath(const std::string& folder);

}  // namespace mq::callbacks
