/*
 * Plays a small puppet on the stage and checks its bones, slots and boxes after a counted number
 * of steps, sixty to the second. The fixture writes the puppet's files to a temporary folder, puts
 * an empty scene on the stage and adds the puppet to it. Tests then start or queue animations on
 * numbered tracks, let the stage step and compare the pose with values worked out from the
 * puppet's keys. Log lines are collected for the test of damaged files.
 */
#include "platform/skeleton/skeleton.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/stage/stage.h"

namespace mq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every attachment of the puppet uses this one region, so the boxes in the puppet's text alone
// decide the sizes that the tests expect.
const std::string kAtlas = R"({"pages": [{"image": "puppet.png", "regions": {"part": [0, 0, 1, 1]}}]})";

// An arm of 100 with a hand at its end, and a hat that starts hidden and has a feather.
const std::string kPuppet = R"({
  "fade": 0.1,
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "y": 100}],
  "slots": [
    {"name": "arm", "bone": "arm", "shows": "thin",
     "attachments": {"thin": {"region": "part", "box": [-5, 0, 10, 100]}, "wide": {"region": "part", "box": [-20, 0, 40, 100]}}},
    {"name": "feather", "bone": "hand", "follows": "hat", "shows": "a", "attachments": {"a": {"region": "part", "box": [0, 0, 5, 50]}}},
    {"name": "hat", "bone": "hand", "startAlpha": 0, "shows": "a", "attachments": {"a": {"region": "part", "box": [0, 0, 5, 20]}}}],
  "skins": {"stout": {"arm": {"thin": {"region": "part", "box": [-15, 0, 30, 100]}}}},
  "motions": {
    "slide": {"duration": 1, "bones": {"arm": {"x": [[0, 0, 60], [1, 60, 60]]}}},
    "lift": {"duration": 0.5, "bones": {"arm": {"y": [[0, 0], [0.5, 40]]}}, "slots": {"arm": {"shows": [[0.25, "wide"]]}}},
    "lean": {"duration": 1, "bones": {"arm": {"x": [[0, -7]], "rotation": [[0, 90]], "stretch": [[0, 0.5]]}}},
    "instant": {"duration": 0}},
  "animations": [{"name": "Slide", "motion": "slide"}, {"name": "Lift", "motion": "lift"}, {"name": "Lean", "motion": "lean"},
                 {"name": "Instant", "motion": "instant"}, {"name": "Stout", "motion": "instant", "skin": "stout"}]
})";

class Skeletons : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_);
        files::setSearchPaths({folder_.string()});
        logging::setSink([this](logging::Level, const std::string& line) { log += line + '\n'; });
        stage().reset();
        stage().replaceScene(std::make_unique<Layer>());
        stage().step();
        puppet = make("puppet", kPuppet);
    }

    // The stage goes first, while the sink still works. The sink holds a pointer to this fixture
    // and must be dropped before the fixture is destroyed.
    void TearDown() override {
        stage().reset();
        logging::setSink({});
        std::filesystem::remove_all(folder_);
    }

    // Both files are written and closed before the figure is added, since it loads them by name.
    // The scene must already be running.
    Skeleton* make(const std::string& name, const std::string& json) {
        std::ofstream(folder_ / (name + ".json")) << json;
        std::ofstream(folder_ / (name + ".atlas")) << kAtlas;
        return stage().runningScene()->add<Skeleton>(name);
    }

    static void steps(int count) {
        while (count-- > 0) stage().step();
    }

    Point arm() const { return puppet->bone("arm")->worldPosition; }

    Skeleton* puppet = nullptr;
    std::string log;

private:
    // The process id keeps test programs that run at the same time out of each other's folder.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("skeletons-" + std::to_string(getpid()));
};

TEST_F(Skeletons, AQueuedAnimationWaitsForTheEndOfThePassOfALoop) {
    puppet->addAnimation(1, "Slide", true);
    // 1.5 seconds are half of the second pass, so the arm is at 30 of 60. That pass ends at step
    // 120, which is where Lift may start.
    steps(90);
    EXPECT_NEAR(arm().x, 30, 0.01);
    puppet->addAnimation(1, "Lift", true);
    puppet->addAnimation(1, "Lean", false);

    steps(29);
    EXPECT_EQ(puppet->currentAnimation(1), "Slide");
    steps(1);
    EXPECT_EQ(puppet->currentAnimation(1), "Lift");
    // Lift was added as a loop, but with Lean waiting it gives way after one pass of 0.5 seconds.
    steps(30);
    EXPECT_EQ(puppet->currentAnimation(1), "Lean");
    EXPECT_FALSE(puppet->hasQueued(1));
}

TEST_F(Skeletons, AFinishedAnimationHoldsItsPoseAndGivesWayAtOnce) {
    puppet->setAnimation(0, "Lift", false);
    steps(100);
    EXPECT_FLOAT_EQ(arm().y, 40);
    EXPECT_EQ(puppet->currentAnimation(0), "Lift");

    puppet->addAnimation(0, "Slide", false);
    // Lift ended at step 30, so there is no pass left to wait for. The new pose is faded in over
    // 0.1 seconds, or 6 steps, which is why the arm is still at 40 here and the fade is over 15
    // steps later.
    EXPECT_EQ(puppet->currentAnimation(0), "Slide");
    EXPECT_FLOAT_EQ(arm().y, 40) << "the jump is smoothed";
    steps(15);
    EXPECT_NEAR(arm().x, 15, 0.01);
    EXPECT_EQ(arm().y, 0) << "what is not keyed is in its setup pose";
}

TEST_F(Skeletons, SettingDropsTheQueueButUnknownNamesDoNothing) {
    puppet->setAnimation(0, "Slide", false);
    puppet->addAnimation(0, "Lift", false);
    // An unknown name must leave the track as it is, including the Lift that waits behind Slide.
    puppet->setAnimation(0, "Dance", false);
    puppet->addAnimation(1, "Dance", false);
    puppet->setSlotAlpha("cape", 1);
    EXPECT_TRUE(puppet->hasQueued(0));
    EXPECT_EQ(puppet->currentAnimation(1), "");
    EXPECT_EQ(puppet->animationDuration("Dance"), 0);
    EXPECT_FALSE(puppet->bone("tail"));

    puppet->setAnimation(0, "Lean", false);
    EXPECT_FALSE(puppet->hasQueued(0));
}

TEST_F(Skeletons, ChainsCarryLeftoverTimeAndEmptyLoopsDoNotSpin) {
    puppet->setTimeScale(0.7f);
    for (const char* name : {"Lift", "Instant", "Lift", "Slide"}) puppet->addAnimation(0, name, true);
    // A loop of no length never uses up any time, so code that takes off one pass after another
    // would not end here.
    puppet->setAnimation(1, "Instant", true);
    steps(120);
    // 120 steps at 0.7 make 1.4 seconds. Two Lifts take 1 and Instant none, which leaves Slide 0.4
    // seconds and the arm at 24. A Lift ends within its 43rd step; losing that rest of a step once
    // would shift the arm by about 0.1.
    EXPECT_NEAR(arm().x, 60 * (1.4 - 1), 0.01);
}

TEST_F(Skeletons, AHigherTrackOverridesOnlyWhatItKeys) {
    // The tracks are filled from the highest down, so the order of the calls cannot be what makes
    // Lean win.
    puppet->setAnimation(2, "Lean", false);
    puppet->setAnimation(1, "Slide", false);
    puppet->setAnimation(0, "Lift", false);
    steps(60);
    EXPECT_EQ(arm(), Point(-7, 40));
    // Lean turns the arm by 90 degrees and halves its length, so the hand, 100 up the arm, ends 50
    // to the left of it.
    EXPECT_NEAR(puppet->bone("hand")->worldPosition.x, -7 - 50, 0.01);

    puppet->clearTrack(2);
    // Ten steps outlast the fade of 6. Slide had gone on beneath Lean and now shows its end at 60.
    steps(10);
    EXPECT_EQ(arm(), Point(60, 40));
}

TEST_F(Skeletons, TheBoxFollowsPoseSkinAndShownSlotsOfTheInstance) {
    Skeleton* twin = stage().runningScene()->add<Skeleton>("puppet");
    EXPECT_EQ(twin->data(), puppet->data());

    puppet->setSlotAlpha("hat", 1);
    puppet->setAnimation(0, "Stout", false);
    puppet->setAnimation(0, "Lift", false);
    // The width of 30 is that of the stout arm, so the skin outlasts the animation that brought
    // it. The height is the hand at 100 plus the feather's 50: the feather appears with the hat
    // that it follows. The twin keeps its own skin and hidden hat.
    EXPECT_EQ(puppet->contentBox().size, (Size{30, 150}));
    EXPECT_EQ(twin->contentBox().size, (Size{10, 100}));

    steps(30);
    // Lift has raised the arm by 40 and switched it to the wide attachment at 0.25 seconds. The
    // stout skin has no wide one, so the slot's own is used, from -20.
    EXPECT_EQ(puppet->contentBox().origin, Point(-20, 40));
    EXPECT_EQ(puppet->slotAlpha("hat"), 1);
    puppet->setToSetupPose();
    EXPECT_EQ(puppet->slotAlpha("hat"), 0);
}

TEST_F(Skeletons, APausedOneStandsStill) {
    puppet->setAnimation(0, "Slide", true);
    puppet->pause();
    // Unpaused, the arm would be at 20 by now.
    steps(20);
    EXPECT_EQ(arm().x, 0);
}

TEST_F(Skeletons, DamagedFilesGiveAnEmptyFigure) {
    // Each pair swaps the first place where the sound text occurs. The sound text must be found in
    // the puppet's JSON, or replace() throws. The damages range from broken JSON through a bone
    // that is its own parent, unknown names and a short box to keys out of order or absent and
    // numbers out of range.
    const std::pair<std::string, std::string> damages[]{
        {R"("animations")", R"("animations)"},
        {R"("parent": "arm")", R"("parent": "hand")"},
        {R"("bone": "hand")", R"("bone": 3)"},
        {R"("follows": "hat")", R"("follows": "cap")"},
        {R"("region": "part")", R"("region": "nowhere")"},
        {R"([-5, 0, 10, 100])", R"([-5, 0])"},
        {R"([[0, 0], [0.5, 40]])", R"([[0.5, 0], [0, 40]])"},
        {R"([[0, -7]])", R"([])"},
        {R"("y": 100)", R"("y": 1e300)"},
        {R"("duration": 1)", R"("duration": -1)"},
        {R"("skin": "stout")", R"("skin": "thin")"},
    };
    int count = 0;
    for (const auto& [sound, damaged] : damages) {
        SCOPED_TRACE(damaged);
        // Figures of one name share their data and the log keeps growing, so each damage needs a
        // name of its own to be loaded and reported by itself.
        const std::string name = "damaged" + std::to_string(++count);
        Skeleton* figure = make(name, std::string(kPuppet).replace(kPuppet.find(sound), sound.size(), damaged));
        // Playing and stepping an empty figure must do no harm.
        figure->setAnimation(0, "Slide", true);
        steps(2);
        EXPECT_THAT(figure->slotNames(), ElementsAre());
        EXPECT_TRUE(figure->boundingBox().empty());
        EXPECT_THAT(log, HasSubstr("missing asset " + name + ".json"));
    }

    EXPECT_THAT(Skeleton("absent").animationNames(), ElementsAre());
    EXPECT_THAT(log, HasSubstr("missing asset absent.json"));
}

}  // namespace
}  // namespace mq
