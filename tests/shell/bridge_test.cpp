/*
 * Exercises the calls between the game and its Java side in both directions. The fixture is itself
 * the host and records in one list what the game calls on it, while the tests play the Java side
 * by calling the callbacks. They run a step between a callback and a look at the state it should
 * change. The last test sends callbacks from several threads while this one goes on stepping.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "game/game.h"
#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/render/texture.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"
#include "shell/app/links.h"
#include "shell/bridge/callbacks.h"
#include "shell/bridge/demo_class.h"
#include "support/scratch_folder.h"

namespace mq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bridge : public testing::Test, Host {
protected:
    // The members are already built when this body runs, so calls that reach the host during the
    // start can be recorded.
    Bridge() {
        game::start({.assetFolder = MARQUELLE_PACK, .dataFolder = data.path(), .host = this, .firstScene = {}});
        stage().replaceScene(std::make_unique<Layer>());
        stage().step();
    }
    ~Bridge() override { game::stop(); }

    float callStatic(const JavaCall& call) override {
        // A call with a text is kept as "method text" and one without as the bare method name, so
        // the tests can compare plain strings.
        heard.push_back(call.method + (call.text ? " " + *call.text : ""));
        return 0;
    }
    void showMessageBox(const std::string&, const std::string& text) override { heard.push_back(text); }

    static void step(int times = 1) {
        while (times-- > 0) stage().step();
    }

    ScratchFolder data;
    std::vector<std::string> heard;
};

TEST_F(Bridge, SharingSavesThePictureAtOnceAndBringsTheButtonBackAfterTwoSeconds) {
    // An unusual scale, to show that taking the picture gives the full canvas size and leaves the
    // scene's own scale as it was.
    stage().runningScene()->setScaleY(0.5f);
    demoClass::Open_Share_Sheet();
    // Read before any step has run, so the file must have been written within the call itself.
    const TexturePtr picture = textures::decode(files::read(data / "Image_Save.png").value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(textures::sizeOf(*picture), kCanvas);
    EXPECT_EQ(stage().runningScene()->scaleY(), 0.5f);

    // Two seconds are 120 steps. The button must still be away after 118 and back after 122, which
    // leaves two steps of play on either side.
    step(118);
    EXPECT_THAT(heard, ElementsAre("hideMore", "SaveImageAndroidJNI Image_Save.png"));
    step(4);
    EXPECT_EQ(heard.back(), "showMore");
}

TEST_F(Bridge, TheScaleIsTheNumberAtTheStartOfTheTextPlusOne) {
    // Only the leading whole number counts: "+7.9" gives 7 + 1 = 8, and a text without one counts
    // as 0. Numbers too large for an int stop at its limits. The sum is made without int overflow:
    // 2147483647 + 1 is 2 to the power of 31, and -2147483648 + 1 rounds to minus that power as a
    // float.
    const std::pair<const char*, float> cases[] = {
        {"24", 25},
        {"  -3px", -2},
        {"+7.9", 8},
        {"abc", 1},
        {"", 1},
        {"2147483647", 0x1p31f},
        {"99999999999999999999999", 0x1p31f},
        {"-99999999999999999999999", -0x1p31f},
    };
    for (const auto& [text, scale] : cases) {
        callbacks::ScaleMyView(text);
        step();
        EXPECT_EQ(state.ScalePixels, scale) << text;
    }
}

TEST_F(Bridge, RatesWithoutAValueKeepWhatTheyHeld) {
    const auto ratesAfter = [](std::vector<int> extras) {
        callbacks::getMoreAppExtras(extras);
        step();
        return std::array{state.MoreInterstitialDisplayRate, state.MoreInterstitialRefreshRate,
                          state.MoreBTNRefreshRate};
    };
    // One extra sets the first rate only; the other two still hold the 3 they had from the start.
    EXPECT_THAT(ratesAfter({5}), ElementsAre(5, 3, 3));
    // A fourth extra changes none of the three rates.
    EXPECT_THAT(ratesAfter({6, 7, 8, 9}), ElementsAre(6, 7, 8));
    // An empty list leaves the rates alone, yet it does replace the stored list, as the check
    // below shows.
    EXPECT_THAT(ratesAfter({}), ElementsAre(6, 7, 8));
    EXPECT_THAT(state.MoreAppExtras, IsEmpty());
}

TEST_F(Bridge, APausedViewStopsTheClockButNeitherVoicesNorCallbacks) {
    const double before = stage().now();
    audio::playEffect("Other button.mp3");
    ASSERT_FALSE(audio::playingEffects().empty());
    callbacks::PauseView();
    callbacks::isAdColonyAdAvailable();
    // Ten seconds of steps, enough for the unlooped effect to end and for the callback to arrive
    // although the clock does not move.
    step(600);
    EXPECT_EQ(stage().now(), before);
    EXPECT_THAT(audio::playingEffects(), IsEmpty());
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());

    callbacks::ResumeView();
    callbacks::AdColonyVideoShown();
    step();
    EXPECT_GT(stage().now(), before);
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    EXPECT_THAT(heard, ElementsAre("AdColony ad Available", "AdColony Video Compelte"));
}

void sendEveryCallback(int round) {
    // The length of the list changes from round to round, and every fifth round it is empty. Forty
    // letters are more than common libraries keep inside the string object, so the texts also
    // exercise heap memory.
    const std::vector<std::string> texts(round % 5, std::string(40, 'a' + round % 26));
    callbacks::PauseView();
    callbacks::getMorePath(std::to_string(round));
    // Both arguments are the same list, and the extras below repeat one number, so a reader can
    // recognise a half-delivered update by values that differ.
    callbacks::getMoreAppImgPath(texts, texts);
    callbacks::getMoreAppBtnImgPath(texts, texts);
    callbacks::getMoreAppExtras({round, round, round});
    callbacks::ResumeView();
    callbacks::isMoreAppShowFromService(round % 2);
    callbacks::isshowFullAdAtLevelScreenFromService(round % 2);
    callbacks::isAdLoadFirstTimeAtLevelFromService(round % 2);
    callbacks::FullAdClosedCallback(round % 2);
    callbacks::isAdColonyAdAvailable();
    callbacks::AdColonyVideoShown();
    callbacks::ScaleMyView(std::to_string(round));
    callbacks::getMountFilePath("/mnt/obb");
    EXPECT_EQ(accessKey(), "418");
}

// `./check --races` runs this one under ThreadSanitizer.
TEST_F(Bridge, CallbacksFromOtherThreadsArriveWholeAndNoneIsLost) {
    constexpr int kThreads = 3;
    constexpr int kRounds = 100;
    std::atomic<int> sending = kThreads;
    // Declared after the counter that the threads use, so it is destroyed first and joins them
    // while the counter still exists, even when an assertion leaves the test early.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            for (int round = 1; round <= kRounds; ++round) sendEveryCallback(round);
            --sending;
        });
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (bool last = false; !last;) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the threads went on sending for a minute";
        // Read before the step, not after it. Once the count is seen at zero, everything has been
        // sent, and the step that follows can deliver the rest.
        last = sending == 0;
        step();
        // Reads all that a scene could.
        const GameState seen = state;
        ASSERT_EQ(seen.MoreAppBTNImgPath, seen.MoreAppBTNImgUrl);
        ASSERT_EQ(seen.MoreInterstitialDisplayRate, seen.MoreBTNRefreshRate);
        // Uses the settings and the files here while the other threads are still sending.
        settings::setBool("found", files::exists("Splash.png"));
    }
    // Each round adds two entries, those of the two AdColony callbacks, so 3 threads with 100
    // rounds make 600.
    EXPECT_EQ(heard.size(), 2 * kThreads * kRounds);
    // Every thread sends round 100 last, so whichever callback arrives last, the scale is 100 + 1.
    EXPECT_EQ(state.ScalePixels, kRounds + 1);
    // Each thread resumes after it pauses, so the last of all these calls to arrive is a resume.
    EXPECT_FALSE(stage().paused());
}

}  // namespace
}  // namespace mq
