/*
 * Runs the built program as a user would, through a shell, and judges it by exit code, output and
 * the files it leaves. The fixture clears the display variables first, so a run has a display only
 * where the test makes a VirtualDisplay, whose DISPLAY the child process inherits. Most runs go
 * through withPack, which adds the asset pack and passes on to marquelle. The last test starts the
 * game inside the test process instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <future>

#include "desktop/desktop_host.h"
#include "desktop/processes.h"
#include "game/game.h"
#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "shell/bridge/demo_class.h"

namespace mq {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Launcher : public testing::Test {
protected:
    Launcher() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    }

    /// Runs the program in the scratch folder, which is also the user's data folder, with a sound card that plays to
    /// nobody unless the environment names another.
    Outcome marquelle(const std::string& options, const std::string& environment = "") const {
        // The caller's environment comes after the dummy driver, so its setting wins. With exec
        // the program takes the shell's place, so death by a signal shows as -1 and not as an exit
        // code made up by the shell.
        return runCommand("cd '" + home.path() + "' && XDG_DATA_HOME=$PWD SDL_AUDIODRIVER=dummy " + environment +
                          " exec '" MARQUELLE_BUILD "/marquelle' " + options);
    }
    Outcome withPack(const std::string& options, const std::string& environment = "") const {
        // Options that name their own assets pass unchanged, which lets a test point at a folder
        // without a pack.
        const bool named = options.find("--assets") != std::string::npos;
        return marquelle(named ? options : "--assets '" MARQUELLE_PACK "' " + options, environment);
    }

    ScratchFolder home;
};

TEST_F(Launcher, AFailureIsOneClearLineAndAnExitCode) {
    // Code 2 goes with options that are refused, 1 with a run that cannot go ahead. Relative paths
    // start at the scratch folder: "nowhere" does not exist in it, while "." exists but holds no
    // pack.
    const struct {
        const char* options;
        int exitCode;
        const char* word;
        const char* environment = "";
    } cases[] = {
        {"--colour", 2, "--colour"},
        {"--girl 6", 2, "--girl"},
        {"--seed many", 2, "--seed"},
        {"--headless", 2, "--seconds"},
        {"--headless --seconds nan", 2, "--seconds"},
        {"--headless --seconds=-1", 2, "--seconds"},
        {"--scene Catwalk", 2, "unknown scene \"Catwalk\""},
        {"--headless --seconds 0 --assets nowhere", 1, "no asset pack at nowhere"},
        {"--headless --seconds 0 --assets .", 1, "no asset pack at .: it holds none of the pack's files"},
        {"--headless --seconds 0 --screenshot nowhere/shot.png", 1, "nowhere/shot.png"},
        {"", 1, "no display"},
        // Which SDL would take as leave to run in a window that nobody sees.
        {"--seconds 1", 1, "no display", "SDL_VIDEODRIVER="},
    };
    for (const auto& [options, exitCode, word, environment] : cases) {
        SCOPED_TRACE(std::string(environment) + " " + options);
        const Outcome outcome = withPack(options, environment);
        EXPECT_EQ(outcome.exitCode, exitCode);
        EXPECT_THAT(outcome.output, testing::AllOf(StartsWith("marquelle: "), HasSubstr(word)));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST_F(Launcher, AWindowWithoutASoundCardSaysSoInOneLine) {
    const VirtualDisplay display;
    // Whether or not this machine has a card, ALSA finds no such device, and would say so at length.
    const Outcome outcome = withPack("--seconds 1", "SDL_AUDIODRIVER=alsa AUDIODEV=nowhere");
    EXPECT_EQ(outcome.exitCode, 0);
    // The pattern has to match the whole output, so anything printed ahead of the message fails
    // the test.
    EXPECT_THAT(outcome.output, testing::MatchesRegex("marquelle: no sound card, so the game runs silent \\(.*\\)\n"));
}

TEST_F(Launcher, APackWithOnlySomeOfItsFilesStillRuns) {
    std::filesystem::create_directory(home / "part");
    // The copy makes no folders, so "part" has to exist by now.
    std::filesystem::copy_file(MARQUELLE_PACK "/Splash.png", home / "part/Splash.png");
    const Outcome outcome = marquelle("--headless --seconds 2 --assets part");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, HasSubstr("marquelle: missing asset MS_Bg.png\n"));
}

TEST_F(Launcher, HelpAndTheListOfScenesNeedNeitherDisplayNorPack) {
    // The same assets folder ends a headless run with code 1, so success here shows that the pack
    // was not asked for.
    const Outcome help = marquelle("--assets nowhere --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--screenshot FILE"));

    const Outcome list = marquelle("--assets nowhere --list-scenes");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_THAT(list.output, HasSubstr("SplashScreen\n"));
    EXPECT_EQ(std::ranges::count(list.output, '\n'), std::ssize(game::scenes()));
}

TEST_F(Launcher, AHeadlessRunIsQuietAndItsSeedRepeatsItsPicture) {
    // Every run writes the same shot.png, so the picture is read before the next run replaces it.
    // A missing file gives an empty string.
    const auto pictureOf = [&](const std::string& options) {
        const Outcome outcome = withPack("--headless --scene MainScreen --seconds 9 --screenshot shot.png " + options);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.output, "");
        return files::read(home / "shot.png").value_or("");
    };
    const std::string first = pictureOf("--seed 1");
    // Also keeps the comparison below from passing on two empty strings. The hex escape ends
    // before the P, which is no hex digit.
    EXPECT_THAT(first, StartsWith("\x89PNG"));
    // Comparing inside EXPECT_TRUE keeps the bytes of a PNG out of a failure's message.
    EXPECT_TRUE(first == pictureOf("--seed 1"));
    EXPECT_FALSE(first == pictureOf("--seed 2 --data mine"));
    // Without --data the settings go to a marquelle folder under XDG_DATA_HOME, which is the
    // scratch folder; with it, to the folder named.
    EXPECT_TRUE(files::exists(home / "marquelle/" + settings::kFileName));
    EXPECT_TRUE(files::exists(home / "mine/" + settings::kFileName));
}

TEST_F(Launcher, EscOnTheTitleQuitsTheProgram) {
    const VirtualDisplay display;
    // The program blocks its caller until it ends, hence the second thread. Its 600 seconds
    // outlast the one minute that eventually waits, so running out of time cannot pass for Esc.
    auto program = std::async(std::launch::async, [&] { return withPack("--seconds 600"); });
    EXPECT_TRUE(eventually([&] {
        // The first keys may come before the window is there, so they are sent again each round.
        // Without a window manager the key goes to the window under the pointer, hence the move.
        runCommand("xdotool mousemove 10 10 key Escape");
        return program.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready;
    })) << "Esc never ended the program";
    const Outcome outcome = program.get();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(Launcher, TheDesktopGivesTrueSoundLengths) {
    // Declared ahead of the start because the game is given its address, which has to hold until
    // game::stop.
    desktop::DesktopHost host;
    game::start({.assetFolder = MARQUELLE_PACK, .dataFolder = home.path(), .host = &host});
    const std::string song = "Marquelle Runway Dreams.mp3";
    // Rules out that both lengths agree merely by being 0.
    EXPECT_GT(demoClass::GetSoundDuration(song), 0);
    EXPECT_EQ(demoClass::GetSoundDuration(song), audio::clipLength(song));
    EXPECT_FALSE(host.quitAsked());
    game::stop();
}

}  // namespace
}  // namespace mq
