/*
 * Starts, suspends and stops the whole game on a scratch data folder, and checks what it leaves in
 * the settings file, the shared state, the audio and the stage. A test may plant a settings file
 * before the start, and it reads the file back from disk afterwards, so that values held only in
 * memory do not count. The game is one global instance, which is why the fixture stops it after
 * each test.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "game/game.h"
#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/java/host.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"
#include "shell/app/links.h"
#include "shell/app/scenes.h"
#include "support/scratch_folder.h"

namespace mq {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Application : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the game stops while its data folder
    // still exists.
    ~Application() override { game::stop(); }

    void launchWith(const std::string& settingsText) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the launch reads it.
        std::ofstream(data / settings::kFileName) << settingsText;
        launch();
    }
    void launch() { game::start({.assetFolder = MARQUELLE_PACK, .dataFolder = data.path(), .firstScene = {}}); }

    /// What a kill at this moment would leave.
    settings::Values flushed() const { return settings::parse(files::read(data / settings::kFileName).value_or("")); }

    // All that the file holds after a first launch, Level_Enable0 to Level_Enable8 included. Tests
    // compare whole maps with this, so an extra key fails them as surely as a missing one.
    static settings::Values startUpValues() {
        settings::Values values{{"IS_Fist_Time", true},         {"AdScaleRatio", 1.0f},
                                {"Scale_Ratio", 1.0f},          {"Ad_Gravity_Bottom", false},
                                {"SkeletonCache_Index", 1},     {"SkeletonCache_FirstOpen", false},
                                {"SkeletonCache_Counter", 1000}};
        for (int level = 0; level <= 8; ++level) values["Level_Enable" + std::to_string(level)] = true;
        return values;
    }

    ScratchFolder data;
};

TEST_F(Application, TheFirstLaunchWritesTheStartUpValues) {
    launch();
    EXPECT_EQ(flushed(), startUpValues());
    EXPECT_TRUE(state.isIphone5);
    EXPECT_EQ(state.I5_Width, 44);
    const auto& look = state.MaintainDressupMakeup;
    EXPECT_THAT(std::vector(look.begin(), look.begin() + 15),
                ElementsAre(-1, -1, -1, -1, 1, 1, 1, 1, -1, -1, 1, 1, -1, 1, 0));
    EXPECT_EQ(look[52], -1);
    EXPECT_EQ(state.Seleclt_Dress[10], -1);
    EXPECT_EQ(state.Seleclt_Dress[11], 0);
}

TEST_F(Application, ALaterLaunchOpensEveryLevelAndKeepsWhatIsNotItsOwn) {
    // The closed level and the ratio of 0.5 must return to their start-up values, while the link,
    // which is not among those, must survive.
    launchWith(R"({"IS_Fist_Time": true, "Level_Enable4": false, "Scale_Ratio": 0.5, "SkeletonCache_Counter": 1000,
                   "Link_StorePage": "https://example.com/shop"})");
    settings::Values expected = startUpValues();
    // No name is recorded under "1000" here, so the flag that gets cleared has the bare prefix as
    // its key.
    expected["SkeletonCache_Loaded_"] = false;
    expected["Link_StorePage"] = "https://example.com/shop";
    EXPECT_EQ(flushed(), expected);
    EXPECT_EQ(addressOf(Link::StorePage), "https://example.com/shop");
}

TEST_F(Application, DamagedSettingsMakeAFirstLaunch) {
    // The text breaks off inside its second key. The complete first pair must not be used either,
    // or this would count as a later launch.
    launchWith(R"({"IS_Fist_Time": true, "SkeletonCache_Coun)");
    EXPECT_EQ(flushed(), startUpValues());
}

TEST_F(Application, TheSkeletonCacheRecordIsClearedUpToItsCounter) {
    // The record starts at 1000 and ends at the counter, inclusive: with 1001, the entries 1000
    // and 1001 are cleared, and 1002 keeps its flag.
    launchWith(R"({"SkeletonCache_Counter": 1001, "1000": "Girl", "1001": "Gliter", "1002": "Boat",
                   "SkeletonCache_Loaded_Girl": true, "SkeletonCache_Loaded_Gliter": true,
                   "SkeletonCache_Loaded_Boat": true})");
    EXPECT_FALSE(settings::getBool("SkeletonCache_Loaded_Girl"));
    EXPECT_FALSE(settings::getBool("SkeletonCache_Loaded_Gliter"));
    EXPECT_TRUE(settings::getBool("SkeletonCache_Loaded_Boat"));
    EXPECT_EQ(settings::getInt("SkeletonCache_Counter"), 1000);
}

TEST_F(Application, TheBackgroundIsStillAndSilentAndOnlySwitchesThatAreOnSoundAgain) {
    launch();
    // Looped, so that it is still there to be looked at in both rounds.
    audio::playEffect("Other button.mp3", true);
    // Each round has just one switch on, so bringing back both volumes, or neither, fails. The
    // numbers 1 and 0 serve both as switch and as expected volume.
    for (const auto& [music, effects] : {std::pair{1, 0}, {0, 1}}) {
        state.music = music;
        state.effects = effects;
        const double before = stage().now();
        game::enterBackground();
        stage().step();
        EXPECT_EQ(stage().now(), before);
        EXPECT_EQ(audio::musicVolume(), 0);
        EXPECT_EQ(audio::effectsVolume(), 0);
        EXPECT_TRUE(audio::playingEffects().at(0).paused);

        game::enterForeground();
        stage().step();
        EXPECT_GT(stage().now(), before);
        EXPECT_EQ(audio::musicVolume(), music);
        EXPECT_EQ(audio::effectsVolume(), effects);
        EXPECT_FALSE(audio::playingEffects().at(0).paused);
    }
}

TEST_F(Application, TheSplashGivesWayToTheTitleAfterOneSecondOfRunningTimeWithoutAFade) {
    /// Records the Java calls.
    struct Listening : Host {
        float callStatic(const JavaCall& call) override {
            heard.push_back(call.method);
            return 0;
        }
        std::vector<std::string> heard;
    } host;
    game::start({.assetFolder = MARQUELLE_PACK, .dataFolder = data.path(), .host = &host});
    int shownSteps = 0;
    // The limit of 600 steps keeps the test from hanging if the title does not come.
    for (; currentScene() != SceneId::MainScreen && shownSteps < 600; ++shownSteps) {
        stage().step();
        if (shownSteps == 30) {
            ASSERT_EQ(currentScene(), SceneId::SplashScreen);
            EXPECT_THAT(host.heard, ElementsAre("hideMore"));
            // Away for two seconds: the splash's clock stands still.
            game::enterBackground();
            for (int i = 0; i < 120; ++i) stage().step();
            EXPECT_EQ(currentScene(), SceneId::SplashScreen);
            game::enterForeground();
        }
    }
    // The 120 steps in the background are not counted, so these 60 are one second of running time
    // at sixty steps a second.
    EXPECT_EQ(shownSteps, 60);
    EXPECT_FALSE(stage().changingScene());
}

TEST_F(Application, StoppingSavesTheSettingsAndLeavesNothingForTheNextStart) {
    launch();
    // Set after the launch, so it reaches the file only if something later saves it.
    settings::setBool("unflushed", true);
    state.HowManyLevelPlayed = 2;
    // Stopping from the background leaves the most behind: silent volumes and a clock that stands
    // still. The second start must undo both.
    game::enterBackground();
    // No step runs before the stop, so the task is still waiting then. Should it outlive the stop,
    // the step after the next launch would run it and fail the test.
    stage().post([] { ADD_FAILURE() << "a task of the earlier run"; });
    game::stop();
    EXPECT_THAT(flushed(), Contains(testing::Key("unflushed")));

    // Without the file the second start is a first launch, so a setting still held in memory would
    // show up as a difference.
    std::filesystem::remove(data / settings::kFileName);
    launch();
    stage().step();
    EXPECT_EQ(flushed(), startUpValues());
    EXPECT_EQ(state.HowManyLevelPlayed, 0);
    // Exactly one step: the clock began again at zero.
    EXPECT_EQ(stage().now(), kStepSeconds);
    EXPECT_EQ(audio::musicVolume(), 1);
}

}  // namespace
}  // namespace mq
