/*
 * Answers the game's calls to its host with SDL and the game's own audio, and notes a wish to
 * quit, which the launcher's loop looks at between steps.
 */
#include "desktop/desktop_host.h"

#include <SDL.h>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "shell/bridge/java_names.h"

namespace mq::desktop {

float DesktopHost::callStatic(const JavaCall& call) {
    if (call.method == java::kSoundLength) return audio::clipLength(call.text.value_or(""));
    if (call.method == java::kBackOnTitle) quitAsked_ = true;
    return 0;
}

void DesktopHost::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logging::warn("cannot open " + url + ": " + SDL_GetError());
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& text) {
    // If no box can be shown, its text still reaches the log.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
        logging::warn(text);
}

}  // namespace mq::desktop
