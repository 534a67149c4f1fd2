/*
 * Checks the workout, with its three exercises in turn, and the carousel of cards that leads on to
 * the spa. The workout's tests measure time from the first cycling sound and look just before and
 * just after each expected change. The carousel's tests read the order of the cards from where
 * they rest. Levels, limbs, eyelids and sounds are read directly from the settings, the skeletons
 * and the sound log.
 */
#include "platform/files/settings.h"
#include "platform/skeleton/skeleton.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCyclist = "*Gym_Girl_Cycle.json";
constexpr const char* kRower = "*Side__Girl.json";
constexpr const char* kBandGirl = "*Gym_Girl_Front.json";
constexpr const char* kBandSound = "Resistance Band Starch.mp3";

// Expects a file whose node is a skeleton, as the cast throws std::bad_cast for anything else.
const Skeleton& girlIn(const Player& player, const char* file) {
    return dynamic_cast<const Skeleton&>(player.find(file));
}

// The workout -------------------------------------------------------------------------------------------------------

class GymLevel : public GirlTest {};
INSTANTIATE_TEST_SUITE_P(AllGirls, GymLevel, kAllGirls);

TEST_P(GymLevel, TheWorkoutOpensTheNextLevelButIsNotCounted) {
    game.start(SceneId::LevelScreen, girl());
    player.enterLevel(1);
    // Locked again after the level has been entered, so that only the workout can be what opens
    // it.
    settings::setBool(levelKey(2), false);
    playGym(player);
    EXPECT_TRUE(settings::getBool(levelKey(2)));
    EXPECT_EQ(state.HowManyLevelPlayed, 0);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
}

TEST_P(GymLevel, EveryExerciseMovesHerLimbsAndSheBlinks) {
    game.start(SceneId::GymViewNew, girl());
    player.skipOpening();
    // By now the third girl has reached her pane, so all three exercises are in sight together.
    player.wait(21s);
    for (const auto& [file, limb] : {std::pair{kCyclist, "foot-near"}, {kRower, "hand-near"}, {kBandGirl, "hand-l"}}) {
        // The girl is looked up once and held by reference, while the bone is read anew on each
        // call. A bone that is missing makes value() throw.
        const auto where = [&, &girl = girlIn(player, file)] { return girl.bone(limb).value().worldPosition; };
        const Point from = where();
        player.waitUntil(
            std::string(limb) + " to move", [&] { return distance(where(), from) > 60; }, 2s);
    }
    for (const auto& [file, eyelid] : {std::pair{kRower, "image/EB"}, {kBandGirl, "L_EB_2"}, {kBandGirl, "R_EB_2"}}) {
        const Skeleton& girl = girlIn(player, file);
        // The lid's alpha is 1 while the eye is shut. The short limit on the second wait makes
        // this a blink and not a sleep.
        player.waitUntil(
            "her eyes to close", [&] { return girl.slotAlpha(eyelid) == 1; }, 2.1s);
        player.waitUntil(
            "her eyes to open", [&] { return girl.slotAlpha(eyelid) == 0; }, 0.15s);
    }
}

class Workout : public GameTest {
protected:
    void SetUp() override {
        game.start(SceneId::GymViewNew);
        settings::setBool(levelKey(2), false);
        player.skipOpening();
        // The zero point for the times in these tests. at() throws if no cycling was heard, so a
        // workout that never started fails here.
        began = game.timesPlayed("cycling.mp3").at(0);
    }
    // Takes a time of the workout and not a duration, so calls within a test go forward: from 4.9
    // to 5.3 it waits 0.4 s.
    void waitTill(double seconds) { player.wait(Seconds(began + seconds - game.now())); }
    /// Where the one girl who is in sight at this exercise stands in the scene's layer.
    Point placeOf(const char* file) {
        EXPECT_EQ(player.inSight(file).size(), 1u) << file;
        // Goes by way of the world, since the girls may hang under different parents. Rounding
        // then allows exact comparison with whole numbers.
        const Point place = game.layer().toLocal(player.find(file).toWorld({}));
        return {std::round(place.x), std::round(place.y)};
    }

    double began = 0;
};

TEST_F(Workout, EachExerciseMovesFromItsStageIntoItsPane) {
    waitTill(4.9);
    EXPECT_EQ(placeOf(kCyclist), (Point{505, 87}));
    EXPECT_TRUE(girlIn(player, kCyclist).hasQueued(0)) << "she keeps cycling";
    EXPECT_FALSE(player.sees("GV_CutImage*"));
    waitTill(5.3);
    // The change comes at about 5 s: the cyclist goes 300 to the left while her pane and its line
    // appear. The rower follows at about 11 s.
    EXPECT_EQ(placeOf(kCyclist), (Point{205, 87}));
    EXPECT_TRUE(player.sees("GV_CutImage0.png"));
    EXPECT_EQ(player.inSight("GV_Line.png").size(), 1u);
    waitTill(10.9);
    EXPECT_EQ(placeOf(kRower), (Point{624, -10}));
    waitTill(11.2);
    EXPECT_EQ(placeOf(kRower), (Point{524, 40}));
    EXPECT_TRUE(player.sees("GV_CutImage1.png"));
    EXPECT_EQ(player.inSight("GV_Line.png").size(), 2u);
    waitTill(19.9);
    EXPECT_EQ(placeOf(kBandGirl), (Point{507, 158}));
    waitTill(20.05);
    // The band girl is gone for a moment between her stage and her pane, unlike the check for the
    // others, who are found again at once.
    EXPECT_FALSE(player.sees(kBandGirl));
    waitTill(20.2);
    EXPECT_EQ(placeOf(kBandGirl), (Point{857, 158}));
    // With the third pane in place the Home button is animated, and no Next button is offered
    // here.
    EXPECT_TRUE(player.find("Setting_Level.png").runsAction());
    EXPECT_FALSE(player.sees("Setting_Next.png"));
}

TEST_F(Workout, OneExerciseIsHeardAtATimeAndTheBandLoopsOn) {
    EXPECT_THAT(game.loopingEffects(), ElementsAre("cycling.mp3"));
    waitTill(6.1);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
    waitTill(14.1);
    EXPECT_FALSE(game.isPlaying("Rowing*"));
    waitTill(30);
    EXPECT_THAT(game.loopingEffects(), ElementsAre(kBandSound));

    const auto pulls = game.timesPlayed("Rowing Machine Pull.mp3");
    const double pullLength = audio::clipLength("Rowing Machine Pull.mp3");
    EXPECT_THAT(pulls.at(0), About(began + 6));
    // The pull back starts when the pull's clip ends, so the two never overlap at the start.
    EXPECT_THAT(game.timesPlayed("Rowing Machine Pull Back.mp3").at(0), About(pulls.at(0) + pullLength));
    EXPECT_GT(pulls.size(), 1u);
    // The rowing has to be over before the band is first heard.
    EXPECT_LE(game.timesPlayed("Rowing*").back(), game.timesPlayed(kBandSound).at(0));
    EXPECT_THAT(game.timesPlayed("ENDING PARTICLE.mp3"), ElementsAre(About(began + 20.5)));
}

TEST_F(Workout, TheExitPopupHoldsItUp) {
    waitTill(12);
    player.tap("Setting_Level.png");
    player.waitFor("Exit_Popup.png");
    const double pausedAt = game.now();
    player.wait(15s);
    EXPECT_EQ(game.played(kBandSound), 0);
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitUntilGone("Exit_Popup.png");
    // The workout stood still behind the popup, so its zero point moves by the length of the
    // pause. Without this waitTill(19.7) would count the 15 s spent waiting.
    began += game.now() - pausedAt;

    waitTill(19.7);
    // The next level opens between 19.7 s and 20.2 s of the workout, not when it starts.
    EXPECT_FALSE(settings::getBool(levelKey(2)));
    waitTill(20.2);
    EXPECT_TRUE(settings::getBool(levelKey(2)));
}

// The carousel ------------------------------------------------------------------------------------------------------

class Carousel : public GirlTest {
protected:
    void SetUp() override {
        game.start(SceneId::GymView, girl());
        player.hearOpening();
        player.wait(2.2s);
    }

    /// The cards' numbers from left to right, once they have come to rest.
    std::string cards() {
        // Lets a turn finish. A card still on its way matches none of the three places and is left
        // out, so the string comes out too short and the caller's comparison fails.
        player.wait(1.1s);
        std::string numbers;
        for (const Point place : {Point{-300, 70}, Point{0, 0}, Point{300, 70}}) {
            for (const std::string number : {"1", "2", "3"}) {
                const Node& frame = player.find("GymViewFrame" + number + ".png");
                if (distance(frame.parent()->position(), place) > 0.01f) continue;
                numbers += number;
                const bool central = place.x == 0;
                // The card in the middle has its full colour and the side ones are darkened to
                // 100.
                EXPECT_EQ(frame.shownColor().r, central ? 255 : 100);
                // The last frame in sight is the one drawn on top, and that has to be the card in
                // the middle.
                EXPECT_EQ(&frame == player.inSight("GymViewFrame*").back(), central);
            }
        }
        return numbers;
    }
};
INSTANTIATE_TEST_SUITE_P(AllGirls, Carousel, kAllGirls);

TEST_P(Carousel, ItStartsAfterTheOpeningLinesAndTurnsBothWays) {
    EXPECT_EQ(cards(), "123");
    // Three turns forward bring the first order back, and three turns the other way do the same in
    // reverse.
    for (const auto& [arrow, order] : {std::pair{"UI_Next.png", "231"},
                                       {"UI_Next.png", "312"},
                                       {"UI_Next.png", "123"},
                                       {"UI_Previous.png", "312"},
                                       {"UI_Previous.png", "231"},
                                       {"UI_Previous.png", "123"}}) {
        player.tap(arrow);
        EXPECT_EQ(cards(), order);
        player.look(std::string("GymView-") + order);
    }

    player.tap("UI_Next.png");
    player.wait(0.3s);
    player.tap("UI_Next.png");
    // From "123" one turn gives "231" and two give "312", so the second tap was not lost.
    EXPECT_EQ(cards(), "312") << "a tap in the middle of a turn";
}

TEST_P(Carousel, NextLeadsToTheSpaEvenJustAfterHome) {
    player.tap("Setting_Level.png");
    player.wait(0.8s);
    // Next is tapped twice while Home has just been used. One button sound shows that a single
    // press was taken.
    player.tap("Setting_Next.png");
    player.tap("Setting_Next.png");
    player.waitForScene(SceneId::LoadingScreen, 1.5s);
    EXPECT_EQ(game.played("Other button.mp3"), 1);
    EXPECT_EQ(state.WhichSubLevel, Destination::BackSpa);
}

}  // namespace
}  // namespace mq::test
