#include "desktop/launcher.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include "desktop/desktop_host.h"
#include "desktop/sound_card.h"
#include "desktop/window.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/stage/stage.h"
#include "platform/stage/step_clock.h"

namespace mq::desktop {
namespace {

using Seconds = std::chrono::duration<double>;

/// Files that every pack has: the first pictures of the game, its home button and the font of its stories. A folder
/// with none of them is no pack at all, though one with only some of them may be a pack that is being made.
constexpr std::array kFilesOfEveryPack{"Splash.png", "MS_Bg.png", "Setting_Level.png", "ARLRDBD.TTF"};

/// Takes over a path that SDL has allocated.
std::string takeFolder(char* path, const std::string& what) {
    if (!path) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
    std::string folder = path;
    SDL_free(path);
    return folder;
}

void settleFolders(game::Options& game) {
    if (game.assetFolder.empty()) game.assetFolder = takeFolder(SDL_GetBasePath(), "the program's folder") + "assets";
    std::error_code ignored;
    if (!std::filesystem::is_directory(game.assetFolder, ignored))
        throw std::runtime_error("no asset pack at " + game.assetFolder);
    const std::filesystem::path pack = game.assetFolder;
    if (std::ranges::none_of(kFilesOfEveryPack,
                             [&](const char* file) { return std::filesystem::exists(pack / file, ignored); })) {
        throw std::runtime_error("no asset pack at " + game.assetFolder +
                                 ": it holds none of the pack's files, such as " + kFilesOfEveryPack.front());
    }
    if (game.dataFolder.empty())
        game.dataFolder = takeFolder(SDL_GetPrefPath("", "marquelle"), "a data folder (give one with --data)");
}

/// One run of the game, from start to stop.
class Run {
public:
    explicit Run(Options options) : options_(std::move(options)) {
        options_.game.host = &host_;
        game::start(options_.game);
    }
    Run(const Run&) = delete;
    ~Run() { game::stop(); }

    void playHeadless() {
        while (!over()) step();
    }

    void playIn(Window& window) {
        StepClock clock;
        auto last = std::chrono::steady_clock::now();
        while (!over() && !window.closed()) {
            window.pollEvents();
            const auto now = std::chrono::steady_clock::now();
            const int due = clock.advance(Seconds(now - std::exchange(last, now)).count());
            for (int i = 0; i < due && !over(); ++i) step();
            // With vsync at 60 Hz, drawing does the waiting.
            if (due > 0) {
                window.draw();
            } else {
                std::this_thread::sleep_for(Seconds(clock.secondsToNextStep()));
            }
        }
    }

    /// Saves the screenshot, if one is wanted, and gives the exit code.
    int finish() const {
        const bool failed = !options_.screenshot.empty() && !screen::savePng(screen::snapshot(), options_.screenshot);
        return failed ? kExitFailure : 0;
    }

private:
    void step() {
        stage().step();
        stepped_ = true;
    }

    // Even a run of no time takes one step, since that is what brings the first scene on.
    bool over() const {
        const bool timeUp = options_.seconds && stage().now() + kStepSeconds / 2 >= *options_.seconds;
        return host_.quitAsked() || (timeUp && stepped_);
    }

    Options options_;
    DesktopHost host_;
    bool stepped_ = false;
};

int runHeadless(Options options) {
    // SDL would turn Ctrl-C into an event, and nobody polls for one here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Run run(std::move(options));
    run.playHeadless();
    return run.finish();
}

int runInWindow(Options options) {
    Window window;
    openSoundCard();
    Run run(std::move(options));
    run.playIn(window);
    return run.finish();
}

}  // namespace

int launch(Options options) {
    try {
        settleFolders(options.game);
        return options.headless ? runHeadless(std::move(options)) : runInWindow(std::move(options));
    } catch (const std::exception& error) {
        logging::warn(error.what());
        return kExitFailure;
    }
}

}  // namespace mq::desktop
