/*
 * Plays the first show, the final show and the television walk, and checks who walks, in what
 * outfit and when. A Critic hooks into the player's stepping and samples the stage while a show is
 * played, turning the visible slots of each skeleton into a Seen that tests can compare. The Shows
 * tests run once for each girl, with a seed that fixes the draw where the order or the dresses
 * depend on it. The Ramp tests use the first girl and look at single rules: taps, zoom, drawing
 * order, doors, cameras, the popup and the greeting.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "platform/skeleton/skeleton.h"
#include "platform/stage/stage.h"
#include "shell/toolkit/girls.h"
#include "shell/toolkit/text.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kHand = "IndicationHand.png";
constexpr const char* kFront = "Girl_1.json";
constexpr const char* kBack = "Girl_1_Back.json";

/// What can be seen of a girl, in the numbers of the slots' names.
struct Seen {
    int girl = 0;                        ///< By the prefix of her animation.
    std::set<std::pair<int, int>> hair;  ///< Whose, and which style.
    std::set<int> dresses;
    std::set<int> sandals;
    bool crowned = false;

    bool operator==(const Seen&) const = default;
};

// Parsing stops at the first character after the digits, so "Dress/12_a" gives 12. A name without
// a digit throws, so callers pass names from slot groups that are numbered.
int firstNumberIn(const std::string& name) { return std::stoi(name.substr(name.find_first_of("0123456789"))); }

// Returns a copy, so that a name can be kept and compared after the animation has changed. Throws
// std::bad_cast for a node that is not a skeleton.
std::string animationOf(const Node& node) {
    return std::string(dynamic_cast<const Skeleton&>(node).currentAnimation(1));
}

Seen lookAt(const Node& node) {
    const auto& figure = dynamic_cast<const Skeleton&>(node);
    const std::string initials = "ACIRU";
    // The place of the first letter gives the number: an animation that starts with 'I' is at
    // index 2 of "ACIRU", so the girl is 3. A letter that is not in the list ends up as 0, which
    // is no girl.
    Seen seen{static_cast<int>(initials.find(animationOf(node).at(0))) + 1};
    for (const std::string& slot : figure.slotNames()) {
        // A skeleton holds the slots of every outfit at once and hides those not worn by their
        // alpha. Whatever is left gathers in sets, so two dresses worn together show up as two
        // numbers instead of one hiding the other.
        if (figure.slotAlpha(slot) == 0) continue;
        // The letter right after "Hair/" tells whose hair it is, so another girl's hair on her
        // head is noticed even when the style is the same.
        if (slot.starts_with("Hair/")) seen.hair.emplace(initials.find(slot[5]) + 1, firstNumberIn(slot));
        if (slot.starts_with("Dress/")) seen.dresses.insert(firstNumberIn(slot));
        if (slot.starts_with("Sandle/")) seen.sandals.insert(firstNumberIn(slot));
        if (slot.ends_with("Crown")) seen.crowned = true;
    }
    return seen;
}

/// A girl in her usual hair, and in the dress of an entry of the draw.
void expectDrawnOutfit(const Seen& seen, int girl, int entry) {
    EXPECT_EQ(seen.girl, girl);
    EXPECT_THAT(seen.hair, ElementsAre(std::pair{girl, girl <= 2 ? 1 : 2}));
    // Entries of the draw count from 0 and the slots from 1, so an entry that holds 4 is seen as
    // dress 5.
    EXPECT_THAT(seen.dresses, ElementsAre(state.Seleclt_Dress[entry] + 1));
    EXPECT_THAT(seen.sandals, SizeIs(1));
    EXPECT_FALSE(seen.crowned);
}

/// Sits in the audience, and notes each walker as she comes and as she goes.
class Critic {
public:
    // Replaces the player's step with one that advances the stage and then, on each twentieth
    // step, looks at it. The look comes after the step so that it sees a finished frame. The
    // function keeps a pointer to this object, so the Critic has to stay where it is until its
    // destructor takes the hook away.
    explicit Critic(Player& player) : player_(player) {
        player.step = [this] {
            stage().step();
            if (++steps_ % 20 == 0) watch();
        };
    }
    ~Critic() { player_.step = nullptr; }

    // The walkers in the order of their walks; going[i] is the back view of the girl in coming[i].
    std::vector<Seen> coming;
    std::vector<Seen> going;
    // Filled once, from the first look that finds five girls facing the audience.
    std::vector<Seen> lineUp;

private:
    // Front and back views are noted in turn. While both lists are equally long a new walker is
    // awaited, and once she is noted no other is accepted until her back has been seen, so a girl
    // in sight for many looks is counted once. The map and scene changes are skipped, since the
    // girls there are not on the ramp.
    void watch() {
        if (currentScene() == SceneId::LevelScreen || stage().changingScene()) return;
        const auto fronts = player_.inSight(kFront);
        // A girl is noted when she is alone and her y has dropped below 300. The size is tested
        // before fronts[0] is read, because the list may be empty.
        if (coming.size() == going.size() && coming.size() < 5 && fronts.size() == 1 && fronts[0]->y() < 300) {
            coming.push_back(lookAt(*fronts.back()));
        } else if (coming.size() > going.size() && fronts.empty()) {
            going.push_back(lookAt(player_.find(kBack)));
        } else if (lineUp.empty() && fronts.size() == 5) {
            for (const Node* girl : fronts) lineUp.push_back(lookAt(*girl));
        }
    }

    Player& player_;
    int steps_ = 0;
};

class Shows : public GirlTest {
protected:
    void expectLevelClosed(const Critic& critic) {
        EXPECT_EQ(critic.going, critic.coming);
        // The line-up need not stand in the order of the walks, but it has to show the same five
        // looks.
        EXPECT_THAT(critic.lineUp, testing::UnorderedElementsAreArray(critic.coming));
        EXPECT_EQ(state.HowManyLevelPlayed, 1);
        EXPECT_THAT(game.loopingEffects(), IsEmpty());
    }
};

TEST_P(Shows, InTheFirstShowSheWalksThirdInHerOwnLook) {
    // One row per girl, found by girl() - 1. The orders hold for the seed set below, and the third
    // place in each row is the girl herself. In the first row studio dress 2 is worn as ramp dress
    // 8 and footwear 3 as sandals 3.
    const struct {
        std::array<int, 5> order;
        int dress, hair, footwear;  // From the studio.
        int rampDress, sandals;
    } rows[] = {
        {{4, 3, 1, 5, 2}, 2, 2, 3, 8, 3},   {{5, 3, 2, 4, 1}, 5, 3, 2, 11, 10}, {{5, 4, 3, 2, 1}, 1, 1, 1, 2, 5},
        {{5, 3, 4, 2, 1}, 0, 3, 2, 10, 11}, {{2, 1, 5, 3, 4}, -1, 1, 1, 1, 15},
    };
    const auto& row = rows[girl() - 1];
    // Set before the game starts, so that the draw comes out the same on each run.
    game.seed = girl();
    game.start(SceneId::LevelScreen, girl(), [&] {
        state.MaintainDressupMakeup[Look::Dress] = row.dress;
        state.MaintainDressupMakeup[Look::Hair] = row.hair;
        state.MaintainDressupMakeup[Look::Footwear] = row.footwear;
    });
    player.enterLevel(5);
    // Has to exist before the show is played, or the first walker would pass unnoticed.
    const Critic critic(player);
    playFirstShow(player);

    // Stops the test here, as the lines below index the list up to 4.
    ASSERT_THAT(critic.coming, SizeIs(5));
    EXPECT_EQ(critic.coming[2], (Seen{girl(), {{girl(), row.hair}}, {row.rampDress}, {row.sandals}}));
    // The other four girls use entries 0 to 3 in the order they walk. Place 2 is skipped without
    // using up an entry, so place 3 goes with entry 2.
    for (int entry = 0; const int place : {0, 1, 3, 4}) {
        expectDrawnOutfit(critic.coming[place], row.order[place], entry++);
        EXPECT_THAT(critic.coming[place].dresses, Not(Contains(row.rampDress)));
    }
    EXPECT_EQ(game.played("Give some amazing poses"), 1);
    expectLevelClosed(critic);
}

TEST_P(Shows, TheLookMadeInTheStudioIsTheOneThatWalksTheFirstShow) {
    // The ramp's dress for each of the studio's; the second stands for any that the ramp lacks.
    constexpr std::array kRampDress{2, 8, 4, 5, 11, 6};
    // A row for each girl and a column for each of the studio's footwear: girl 2 in footwear 3
    // wears kSandals[1][2], sandals 9.
    constexpr std::array<std::array<int, 3>, 5> kSandals{
        {{6, 1, 3}, {1, 10, 9}, {5, 7, 8}, {14, 11, 12}, {15, 13, 14}}};
    game.seed = girl();
    game.start(SceneId::LevelScreen, girl());
    playLevel(player, 4);
    const auto& look = state.MaintainDressupMakeup;
    const int dress = look[Look::Dress];
    const int footwear = look[Look::Footwear];
    // The table is read at dress - 1, which needs a dress of at least 1.
    ASSERT_GE(dress, 1);

    player.enterLevel(5);
    const Critic critic(player);
    playFirstShow(player);
    ASSERT_THAT(critic.coming, SizeIs(5));
    // Built from what the studio stored, not from fixed numbers. Dress 5 becomes 11, a dress above
    // 6 becomes 2, and footwear below 1 means no sandals at all.
    const Seen expected{girl(),
                        {{girl(), look[Look::Hair]}},
                        {dress <= 6 ? kRampDress[dress - 1] : 2},
                        footwear >= 1 ? std::set{kSandals[girl() - 1][footwear - 1]} : std::set<int>{}};
    EXPECT_EQ(critic.coming[2], expected);
    EXPECT_EQ(critic.going[2], expected);
}

TEST_P(Shows, InTheFinalShowSheWalksLastInADrawnDress) {
    game.seed = girl();
    game.start(SceneId::LevelScreen, girl(), [] { state.MaintainDressupMakeup[Look::Dress] = 3; });
    // Kept for the comparison at the end: she walks in a drawn dress, but her own look must come
    // through the show unchanged.
    const auto look = state.MaintainDressupMakeup;
    player.enterLevel(7);
    const Critic critic(player);
    playFinalShow(player);

    // The other girls keep their numerical order and she is moved to the end, so for girl 3 the
    // order is 1, 2, 4, 5, 3.
    std::vector order{1, 2, 3, 4, 5};
    std::erase(order, girl());
    order.push_back(girl());
    ASSERT_THAT(critic.coming, SizeIs(5));
    // The final show takes entries 5 to 9, while the first show's other girls take 0 to 3, so the
    // two shows share none.
    for (int place = 0; place < 5; ++place) expectDrawnOutfit(critic.coming[place], order[place], 5 + place);
    // Her own dress is taken out of the draw. Studio dress 3 is ramp dress 4, which is entry value
    // 3 when counted from 0, and -1 stands in its place.
    EXPECT_THAT(std::vector(&state.Seleclt_Dress[0], &state.Seleclt_Dress[11]),
                testing::UnorderedElementsAre(-1, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(state.MaintainDressupMakeup, look);
    EXPECT_EQ(game.played("ENDING PARTICLE.mp3"), 2);
    expectLevelClosed(critic);
}

TEST_P(Shows, OnTelevisionSheAloneGoesRoundThreePoses) {
    game.start(SceneId::Final_Ream_Walk, girl(), [] { state.Tv_view = true; });
    player.wait(1.5s);
    player.look("Final_Ream_Walk-tv");
    ASSERT_THAT(player.inSight(kFront), SizeIs(1));
    expectDrawnOutfit(lookAt(player.find(kFront)), girl(), 6);
    EXPECT_FALSE(player.sees("Setting_Level.png"));

    std::vector<std::string> poses;
    // Taps without pause, to show that taps do not disturb the round. The loop relies on each tap
    // moving the game's clock forward.
    while (game.now() < 50) {
        player.tap(kFront);
        const std::string now = animationOf(player.find(kFront));
        // A pose lasts for many taps, so it is noted when it differs from the one noted last.
        if (now.ends_with("_Step_2") && (poses.empty() || poses.back() != now)) poses.push_back(now);
    }
    // More than six poses make at least two full rounds, without which the comparison with the
    // pose three places earlier would prove little.
    ASSERT_GT(poses.size(), 6u);
    EXPECT_THAT(std::set(poses.begin(), poses.end()), SizeIs(3));
    for (std::size_t i = 3; i < poses.size(); ++i) EXPECT_EQ(poses[i], poses[i - 3]);
    EXPECT_EQ(game.played("crowd cheer.mp3") + game.played("camera click.mp3"), 0);
    EXPECT_THAT(game.loopingEffects(), ElementsAre("dance music track.mp3"));
}

TEST_P(Shows, TheGirlsHaveEveryAnimationAndHairStyleOfTheShows) {
    game.start(SceneId::LevelScreen);
    const Skeleton front("Girl_1");
    const Skeleton back("Girl_1_Back");
    const Girl& she = kGirls[girl() - 1];
    std::vector<std::string> names{"Idle",        "Hii",    "Walk_EB",       "Walk",
                                   "Walk_Step_3", "Walk_2", "Walk_2_Step_1", "Walk_2_Step_3"};
    for (int step = 1; step <= 3; ++step) {
        names.push_back(getFormatedString("Clap_Step_%d", step));
        for (int pose = 1; pose <= 6; ++pose) names.push_back(getFormatedString("Pose_%d_Step_%d", pose, step));
    }
    // Each name gets the girl's prefix first, and a duration above zero shows that the skeleton
    // has the animation.
    for (const std::string& name : names) EXPECT_GT(front.animationDuration(she.animation(name)), 0) << name;
    for (const char* name : {"Walk", "Walk_2"}) EXPECT_GT(back.animationDuration(she.animation(name)), 0) << name;

    for (int style = 1; style <= 3; ++style) {
        // Puts the girl's prefix and the style into the pattern. With prefix A and style 2 the
        // front pattern is "Hair/A[a-zA-Z_]+/Hair_2". The whole slot name has to match, so style 1
        // is not satisfied by a name that ends in 12.
        const auto named = [&](const char* format) {
            return Contains(testing::MatchesRegex(getFormatedString(format, she.prefix, style)));
        };
        EXPECT_THAT(front.slotNames(), named("Hair/%s[a-zA-Z_]+/Hair_%d"));
        EXPECT_THAT(back.slotNames(), named("Hair/%s[a-zA-Z]+/%d"));
    }
}

INSTANTIATE_TEST_SUITE_P(AllGirls, Shows, kAllGirls);

class Ramp : public GameTest {
protected:
    void open(
        SceneId show, const std::function<void()>& prepare = [] {}) {
        game.start(show, 1, prepare);
        player.skipOpening();
    }

    // Waits for the hint before each tap, so that no tap is wasted. A walker takes five: 15 taps
    // see three girls through their walks, and 25 see all five.
    void tapAtHints(int taps) {
        for (int i = 0; i < taps; ++i) {
            player.waitFor(kHand);
            player.tap(kFront);
        }
    }
};

TEST_F(Ramp, ADressThatTheRampLacksIsWornAsTheSecondOne) {
    open(SceneId::Junior_Ramp_Walk, [] {
        state.MaintainDressupMakeup[Look::Dress] = 9;
        state.MaintainDressupMakeup[Look::Footwear] = -1;
    });
    const Critic critic(player);
    // The girl whose look is under test walks third, so three walkers with five taps each are
    // needed, and the wait gives her time to turn her back.
    tapAtHints(15);
    player.wait(5s);
    ASSERT_THAT(critic.going, SizeIs(3));
    EXPECT_EQ(critic.coming[2], (Seen{1, {{1, 1}}, {2}, {}}));
    EXPECT_EQ(critic.going[2], critic.coming[2]);
}

TEST_F(Ramp, TheDrawHoldsForTheNextShow) {
    open(SceneId::Junior_Ramp_Walk);
    // A copy, to compare with the draw after leaving by way of the popup and entering the other
    // show.
    const auto drawn = state.Seleclt_Dress;
    player.pressHomeAndAnswer("Yes");
    player.enterLevel(7);
    EXPECT_EQ(state.Seleclt_Dress, drawn);
}

TEST_F(Ramp, HoweverFastSheIsTappedAWalkerAnswersFiveTapsWithEightPoses) {
    open(SceneId::Junior_Ramp_Walk);
    game.forget();
    std::vector<char> poses;
    std::string last;
    const auto tapWalker = [&] {
        const std::string now = animationOf(player.find(kFront));
        // In "A_Pose_3_Step_1" the character at index 7 is the pose's number. A change of
        // animation is what counts, so pose 1 twice in a row is noted twice, provided another step
        // is seen in between.
        if (now != last && matches("*_Pose_*_Step_1", now)) poses.push_back(now[7]);
        last = now;
        player.tap(kFront);
    };
    player.repeatUntil(
        std::string(kBack) + " after the walks", [&] { return player.sees(kBack); }, tapWalker,
        Seconds(90 - game.now()));
    // She is tapped without pause until her back is seen, yet five taps are cheered.
    EXPECT_EQ(game.played("crowd cheer.mp3"), 5);
    ASSERT_THAT(poses, SizeIs(8));
    // The first six poses are all different, and the two that follow are both pose 1.
    EXPECT_THAT(std::set(poses.begin(), poses.begin() + 6), SizeIs(6));
    EXPECT_THAT(std::vector(poses.begin() + 6, poses.end()), ElementsAre('1', '1'));

    std::vector<std::string> praise;
    for (const Event& sound : game.sounds) {
        if (matches("*mesmerising*", sound.name) || matches("Perfect*", sound.name)) praise.push_back(sound.name);
    }
    EXPECT_THAT(praise, ElementsAre("looking mesmerising  -03.mp3", "mesmerising.mp3", "Perfect Rampwalk_03.mp3"));
}

TEST_F(Ramp, ATapFindsTheWalkerWhereTheZoomShowsHer) {
    open(SceneId::Final_Ream_Walk);
    tapAtHints(2);
    player.waitFor(kHand);
    const Held<const Node> walker = player.hold(kFront);
    player.waitUntil("a close-up", [&] { return walker->parent()->scaleY() > 1.18f; });
    // Where she would be if the zoom were left out: her box in her parent's space, taken straight
    // through the layer's transform. The next line goes through her own transform, which includes
    // the parent's scale.
    const Rect unzoomed = game.layer().toWorldTransform().hull(walker->boundingBox());
    const Rect shown = walker->toWorldTransform().hull(walker->contentBox());
    const Point herSide{shown.left() + 3, 300};
    // The point has to lie outside the unzoomed box, or the tap would succeed even if the zoom
    // were ignored.
    ASSERT_FALSE(unzoomed.contains(herSide));

    // The miss comes first, because a hit takes the hint away and would leave nothing to check.
    player.tapAt({shown.left() - 30, 300});
    EXPECT_TRUE(player.sees(kHand));
    player.tapAt(herSide);
    EXPECT_FALSE(player.sees(kHand));
}

TEST_F(Ramp, AWalkerOfTheFinalShowStaysBeforeTheSceneryUntilSheIsAtTheDoors) {
    open(SceneId::Final_Ream_Walk);
    tapAtHints(5);
    player.waitFor(kBack);
    const int scenery = player.find("F_R_bg.png").zOrder();
    // The two waits close in on the change: at 4.9 s after her back appears she is still drawn
    // before the scenery, and at 5.1 s behind it.
    player.wait(4.9s);
    EXPECT_GT(player.find(kBack).zOrder(), scenery);
    player.wait(0.2s);
    EXPECT_LT(player.find(kBack).zOrder(), scenery);
}

// They open for as long as the walker takes to reach them, and close behind her from wide open.
TEST_F(Ramp, TheDoorsOpenAllTheWayBeforeTheyCloseBehindTheWalker) {
    const struct {
        SceneId show;
        const char* left;
        const char* right;
    } shows[] = {{SceneId::Junior_Ramp_Walk, "J_R_W_L_Door.png", "J_R_W_R_Door.png"},
                 {SceneId::Final_Ream_Walk, "F_R_W_L_Door.png", "F_R_W_R_Door.png"}};
    for (const auto& [show, left, right] : shows) {
        SCOPED_TRACE(left);
        open(show);
        const std::array doors{&player.find(left), &player.find(right)};
        const std::array shut{doors[0]->x(), doors[1]->x()};
        player.waitUntil("the doors to open", [&] { return doors[0]->x() != shut[0]; });
        // The movement is noticed at the end of the step that made it, so the doors began one step
        // earlier.
        const double opened = game.now() - kStepSeconds;
        std::array widest{shut[0], shut[1]};
        std::optional<double> wide;
        player.waitUntil(
            "the doors to shut again",
            [&] {
                // The left door moves to smaller x and the right one to larger, so the extremes
                // are a minimum and a maximum. They are updated before the test for wide open,
                // which therefore includes this step.
                widest = {std::min(widest[0], doors[0]->x()), std::max(widest[1], doors[1]->x())};
                if (!wide && widest[0] <= shut[0] - 499.99f && widest[1] >= shut[1] + 499.99f) {
                    wide = game.now();
                    player.look(game.sceneName() + "-doors-open");
                }
                return doors[0]->x() == shut[0] && doors[1]->x() == shut[1];
            },
            4s);
        EXPECT_NEAR(widest[0], shut[0] - 500, 0.01);
        EXPECT_NEAR(widest[1], shut[1] + 500, 0.01);
        // If the doors never got wide open, value_or(0) gives a negative time and the check fails.
        EXPECT_THAT(wide.value_or(0) - opened, About(1.5));
        EXPECT_THAT(game.now() - opened, About(3));
    }
}

TEST_F(Ramp, TheCamerasOfTheFinalShowFallSilentAfterTheThanks) {
    for (const bool thanked : {false, true}) {
        open(SceneId::Final_Ream_Walk, [&] { state.IsRateUs = thanked; });
        game.forget();
        player.wait(10s);
        const auto clicks = game.timesPlayed("camera click.mp3");
        // Also guards the reading of clicks[1] below, which is reached in the case with five
        // clicks.
        ASSERT_THAT(clicks, SizeIs(thanked ? 0 : 5));
        if (!thanked) {
            EXPECT_NEAR(clicks[1] - clicks[0], 9 * 0.2, 0.15);
        }
    }
}

TEST_F(Ramp, TheExitPopupHoldsTheWalkUntilItIsAnswered) {
    open(SceneId::Junior_Ramp_Walk);
    player.wait(3s);
    player.tap("Setting_Level.png");
    player.waitUntilStill("Exit_Popup.png");
    const Point heldAt = player.find(kFront).position();
    player.wait(10s);
    EXPECT_EQ(player.find(kFront).position(), heldAt);
    // The popup's two buttons share an image, and index 1 is No. The hint's return shows that the
    // walk goes on.
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitFor(kHand, 8s);
}

TEST_F(Ramp, ATapWhereTheGreetingHintPointsReachesTheGirl) {
    for (const SceneId show : {SceneId::Junior_Ramp_Walk, SceneId::Final_Ream_Walk}) {
        open(show);
        tapAtHints(25);
        player.waitFor(kHand);
        player.wait(3s);
        // The hand's position is in its parent's space and is converted to the world, so the tap
        // lands where the player sees it point.
        player.tapAt(player.find(kHand).parent()->toWorld(player.find(kHand).position()));
        EXPECT_FALSE(player.sees(kHand));
    }
}

TEST_F(Ramp, TheWinnerGreetsOnlyAtTheFrontAndOnlyOnce) {
    open(SceneId::Final_Ream_Walk);
    tapAtHints(25);
    player.waitFor("Boy_Front.json");
    EXPECT_EQ(player.find("Boy_Front.json").position(), (Point{554.96, 426.96}));
    player.wait(1s);
    game.forget();
    const auto tapLastGirl = [&] {
        // During the line-up several girls share the file name, so the last of those in sight is
        // taken. She is held because she is looked at again after the tap, when the list may have
        // changed.
        const Held<const Node> girl = player.hold({kFront, static_cast<int>(player.inSight(kFront).size()) - 1});
        player.tapAt(player.pointOf(*girl));
        if (animationOf(*girl) == "A_Hii") {
            // A failed ASSERT leaves the lambda and not the test, which is why the loop's
            // condition and the line after the loop both ask for HasFatalFailure().
            ASSERT_EQ(girl->position(), (Point{459.09, 128.42}));
        }
    };
    player.repeatUntil(
        "the story panel", [&] { return player.sees("Img_introdution_Panel.png") || HasFatalFailure(); }, tapLastGirl,
        Seconds(600 - game.now()));
    if (HasFatalFailure()) return;
    // She has been tapped over and over, so a single cheer shows that the greeting is not
    // repeated.
    EXPECT_EQ(game.played("crowd cheer.mp3"), 1);
    player.wait(4s);
    EXPECT_FALSE(player.sees("flash_Light.png"));
    EXPECT_THAT(player.inSight("Boy_*.json"), SizeIs(1));
    EXPECT_EQ(player.find("Boy_Front.json").position(), (Point{554.96, 406.96}));
}

}  // namespace
}  // namespace mq::test
