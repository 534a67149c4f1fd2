/*
 * Plays the three spa scenes through a simulated player and checks the sounds heard, the pictures
 * in sight and the saved progress. One chain test runs back, face and underarms in a single game,
 * so its counts add up from scene to scene; the other tests open one scene directly. Their
 * fixtures use shared helpers to finish the earlier tools quickly, then the test handles the next
 * tool by hand. Expected times are in game seconds and positions are mostly in layer units. The
 * last fixture repeats the work with an offset aim, to show that a small miss still finishes a
 * scene.
 */
#include <algorithm>
#include <optional>

#include "platform/files/settings.h"
#include "platform/render/render_target.h"
#include "shell/toolkit/layout.h"
#include "support/game_test.h"
#include "support/spa_moves.h"

namespace mq::test {
namespace {

using namespace spa;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTick = "Img_Right_Mark.png";
constexpr const char* kStone = "BBP_7StoneMove.png";

class SpaChain : public GirlTest {};

TEST_P(SpaChain, LeadsFromTheBackOverTheFaceToTheUnderarmsAndClosesTheLevel) {
    // The setting is cleared before the scene opens, so the true read at the end can only have
    // been stored during this run.
    game.start(SceneId::BodyBackPartView, girl(), [] { settings::setBool(levelKey(2), false); });
    playBackSpa(player);
    EXPECT_EQ(game.played("RIGHT TICK.mp3"), 9);
    EXPECT_EQ(game.played("Wow! That was amazing back spa.mp3"), 1);
    playFaceSpa(player);
    EXPECT_EQ(game.played("help her to wear earrings.mp3"), 1);
    EXPECT_EQ(game.played("Wow!! I am looking so pretty*"), 1);
    // Back at 0 after the last step, which makes the next visit to the face begin with the cotton
    // again.
    EXPECT_EQ(state.WhichLevelFaceSpa, 0);
    playUnderArms(player);
    // Counts run on through the whole chain: 9 from the back, none or more from the face, and 17
    // in all once the underarms are done. The 8 added here match the two pages of four ticks that
    // the underarm tests see.
    EXPECT_EQ(game.played("RIGHT TICK.mp3"), 9 + 8);
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
    EXPECT_TRUE(settings::getBool(levelKey(2)));
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllGirls, SpaChain, kAllGirls);

// The back ----------------------------------------------------------------------------------------------------------

class SpaPanels : public GameTest {};

// Times are measured from the moment after the scene has started. The matchers take the whole list
// of times, so a sound that comes twice fails just as a late one does.
TEST_F(SpaPanels, SlideInAndSpeakOnTime) {
    const struct {
        SceneId scene;
        double panel, firstIcon;
        int heardIcons;
        const char* voice;
        std::optional<double> spoken;
    } cases[] = {
        {SceneId::BodyBackPartView, 1.7, 3.0, 4, "Come on, give me a relaxing back spa.mp3", 1.5},
        // Her line waits for a call that never comes.
        {SceneId::UnderArmsView, 0.3, 1.6, 8, "Lets clean up the underarms.mp3", std::nullopt},
    };
    for (const auto& [scene, panel, firstIcon, heardIcons, voice, spoken] : cases) {
        game.start(scene);
        game.forget();
        const double start = game.now();
        // Long enough for the slowest case, whose last icon is due at 3.0 + 0.2 * 3 = 3.6 seconds.
        player.wait(6s);
        EXPECT_THAT(game.timesPlayed("panel entry.mp3"), ElementsAre(About(start + panel)));
        std::vector<testing::Matcher<double>> icons;
        // Icons follow one another 0.2 seconds apart. For the underarms the first is due at 1.6
        // and the eighth at 1.6 + 0.2 * 7 = 3.0.
        for (int icon = 0; icon < heardIcons; ++icon) icons.push_back(About(start + firstIcon + 0.2 * icon));
        EXPECT_THAT(game.timesPlayed("object entry.mp3"), testing::ElementsAreArray(icons));
        // An empty time means that the line must not be heard at all, not that its time is left
        // unchecked.
        if (spoken) {
            EXPECT_THAT(game.timesPlayed(voice), ElementsAre(About(start + *spoken)));
        } else {
            EXPECT_THAT(game.timesPlayed(voice), IsEmpty());
        }
    }
}

class BackSpa : public GameTest {
protected:
    // Finishes the tools with indices below `tool` and leaves that one next in turn: 0 plays
    // nothing, 1 has the soap done, 7 has the stones lying on her back and 10 has finished them
    // all.
    void playUpTo(int tool) {
        game.start(SceneId::BodyBackPartView);
        playBackTools(player, 0, tool);
    }
};

TEST_F(BackSpa, OnlyTheWhiteIconGivesItsTool) {
    playUpTo(0);
    // The last of the four icons is heard at 3.6 seconds, so by now the panel is complete and a
    // refused press is not merely an early one.
    player.wait(4.2s);
    player.press(player.pointOf("BBP_2Shower.png"));
    EXPECT_FALSE(player.sees("BBP_2ShowerMove.png"));
    player.release();
    player.press(player.pointOf("BBP_1Soap.png"));
    EXPECT_TRUE(player.sees("BBP_1SoapMove.png"));
    EXPECT_FALSE(player.sees("Setting_Level.png"));
}

TEST_F(BackSpa, FoamGivesWayToWaterAndWaterToTheTowel) {
    playUpTo(1);
    EXPECT_FALSE(player.sees("BBP_SoapDurt.png"));
    // The full foam. An exact count also catches bubbles that were laid twice or left out.
    EXPECT_EQ(player.inSight("BBP_Bubble*").size(), 69u);
    EXPECT_FALSE(player.sees("BBP_WaterDrops.png"));
    playBackTools(player, 1, 2);
    EXPECT_FALSE(player.sees("BBP_Bubble*"));
    // The drops may take a moment to show after the rinse, hence a wait with a limit and not an
    // immediate check.
    player.waitFor("BBP_WaterDrops.png", 2s);
    playBackTools(player, 2, 3);
    EXPECT_FALSE(player.sees("BBP_WaterDrops.png"));
}

// A drop runs down now and then, and between its runs her back must not look dry: each drop that is still wet is in
// sight in every frame, before the towel and after it has dried some and begun others, and a dried one is gone.
TEST_F(BackSpa, EveryDropThatIsStillWetIsSeenInEveryFrame) {
    // Five seconds at the 60 frames a second that the loop below steps through.
    constexpr auto kLongerThanADrip = 300;  // Frames.
    // Compares two views of the drops: the pictures that are in sight, and the dripping sprites
    // among the layer's children. Every wet sprite needs a visible picture near it, which may be
    // the sprite itself or one standing in for it. Returns the number of wet drops, or only the
    // count so far when one is missing.
    const auto everyWetDropIsSeen = [&] {
        std::vector<Point> seen;
        for (const Node* node : player.inSight("BBP_WaterDrops.png")) seen.push_back(node->position());
        int wet = 0;
        for (const Node* node : game.layer().children()) {
            const auto* drop = dynamic_cast<const Sprite*>(node);
            // What drips is the drop; whatever stands still for it is not.
            if (!drop || drop->image() != "BBP_WaterDrops.png" || !drop->runsAction() || drop->opacity() == 0 ||
                drop->x() == kParked.x) {
                continue;
            }
            ++wet;
            // It runs 9 down from its place.
            if (std::ranges::none_of(seen, [&](Point at) { return distance(at, drop->position()) < 12; })) {
                ADD_FAILURE() << "the drop at " << drop->x() << ", " << drop->y() << " is out of sight";
                return wet;
            }
        }
        return wet;
    };
    const auto watch = [&](const char* when) {
        SCOPED_TRACE(when);
        // Stops at the first failure, otherwise one lost drop would be reported again in up to 300
        // frames.
        for (int frame = 0; frame < kLongerThanADrip && !HasFailure(); ++frame) {
            everyWetDropIsSeen();
            player.wait(1s / 60.0);
        }
    };
    playUpTo(2);
    // An assertion that ends the test, because with fewer drops the watching that follows would
    // prove little.
    ASSERT_EQ(everyWetDropIsSeen(), 25);
    watch("all wet");

    takeFromPanel(player, "BBP_3Towel.png");
    // Counts every child parked at that x, whatever its picture, so only the growth from `before`
    // says that a drop was dried.
    const auto dried = [&] {
        return std::ranges::count_if(game.layer().children(), [](const Node* node) { return node->x() == kParked.x; });
    };
    const auto before = dried();
    player.rub({player.inLayer({600, 420}), player.inLayer({720, 420})}, "a drop to be dried",
               [&] { return dried() > before; });
    player.release();
    const int wet = everyWetDropIsSeen();
    // Both bounds matter: with no wet drop left the second watch would check nothing, and with all
    // 25 the towel would have dried none.
    EXPECT_GT(wet, 0);
    EXPECT_LT(wet, 25);
    watch("some dried");
}

TEST_F(BackSpa, AToolThatIsPutDownFallsSilentAndGoesBackToItsShelf) {
    playUpTo(1);
    takeFromPanel(player, "BBP_2Shower.png");
    EXPECT_THAT(game.loopingEffects(), ElementsAre("shower.mp3"));
    player.release();
    // Time for the tool to get home and its looping sound to end; neither is expected in the very
    // frame of the release.
    player.wait(0.4s);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
    EXPECT_TRUE(player.sees("BBP_2Shower.png"));
    EXPECT_FALSE(player.sees("BBP_2ShowerMove.png"));
    EXPECT_FALSE(player.sees(kArrow));
}

TEST_F(BackSpa, AStoneReleasedDuringItsBounceReturnsToItsOwnSize) {
    playUpTo(7);
    player.drag({kStone, 0}, {330, -200});
    // Indices count the stones as they are at the moment, so the node itself is held and the later
    // checks surely look at the same stone.
    const Held<const Node> second = player.hold({kStone, 0});
    // A tap presses and lets go at once, which puts the release inside the bounce. The next check
    // makes sure that the action is indeed still running, or the test would miss its case.
    player.tapAt(player.pointOf(*second));
    EXPECT_TRUE(second->runsAction());
    player.wait(1.5s);
    EXPECT_EQ(second->position(), Point(612, 405));
    EXPECT_FLOAT_EQ(second->scaleX(), 0.82f);
    EXPECT_FLOAT_EQ(second->scaleY(), 0.82f);
}

TEST_F(BackSpa, TheStonesComeOffInOrderAndNoneIsLeftToTake) {
    playUpTo(7);
    // A stone out of turn, and then the panel's used icon: neither may be moved.
    player.drag({kStone, 3}, {330, 0});
    player.drag("BBP_7Stone.png", {400, 0});
    // These five come from laying the stones. The pattern also matches the sound of the plate, so
    // a stone that reached the dish by the drag above would make it 6.
    EXPECT_EQ(game.played("stone put*"), 5);
    playBackTools(player, 7, 8);
    waitForTouch(player);
    // The place where the next test picks up its first stone; with all of them gone, a touch here
    // must take nothing and add no sixth sound.
    player.tapAt(player.inLayer({612, 500}));
    EXPECT_EQ(game.played("stone put in plate.mp3"), 5);
    EXPECT_FALSE(player.sees(kStone));
}

TEST_F(BackSpa, AStoneLaidInTheDishIsMarkedAsNeverToBeTakenAgain) {
    playUpTo(7);
    waitForTouch(player);
    player.press(player.inLayer({612, 500}));
    player.moveTo(player.pointOf("BBP_Dish.png") - Point{0, 90});
    player.release();
    player.wait(0.5s);
    EXPECT_EQ(game.played("stone put in plate.mp3"), 1);
    std::vector<int> inDish;
    std::vector<int> onBack;
    // The stones on her back lie left of x = 700 and the dish right of it, so the position alone
    // tells which group a stone belongs to.
    for (const Node* stone : player.inSight(kStone)) (stone->x() > 700 ? inDish : onBack).push_back(stone->opacity());
    EXPECT_THAT(inDish, ElementsAre(kPressedOpacity));
    EXPECT_THAT(onBack, testing::Each(kReadyOpacity));
    // Needed beside the check above, since `Each` also passes on an empty list.
    EXPECT_THAT(onBack, testing::SizeIs(4));
}

TEST_F(BackSpa, AFingerKeptDownAfterTheDropIsPutOnRubsItIn) {
    playUpTo(8);
    takeFromPanel(player, "BBP_8sun-screen.png");
    // The finger is not lifted from here to the end of the test, so the rubbing has to be taken up
    // by the same touch that carried the tube.
    player.moveTo(player.inLayer(hinted(player, kArrow).front() + Point{190, 15}));
    ASSERT_TRUE(player.sees("BBP_SunScreenDrop.png"));
    player.wait(0.4s);
    for (const Point point : {Point{523, 458}, Point{567, 276}, Point{686, 313}}) player.moveTo(player.inLayer(point));
    // Rubbing shows in two pictures at once: the spread cream begins to appear and the drop begins
    // to fade.
    EXPECT_GT(player.find("BBP_SunScreenUse1.png").opacity(), 0);
    EXPECT_LT(player.find("BBP_SunScreenDrop.png").opacity(), 255);
}

TEST_F(BackSpa, NextStillLeadsToTheFaceAfterTheExitPopupWasDeclined) {
    playUpTo(10);
    // Time for the buttons that follow the last tool to arrive.
    player.wait(3s);
    player.pressHomeAndAnswer("No");
    player.tap("Setting_Next.png");
    player.waitForScene(SceneId::FaceSpaView, 10s);
}

TEST_F(BackSpa, NextLeadsToTheFaceEvenJustAfterHome) {
    playUpTo(10);
    player.wait(3s);
    player.tap("Setting_Level.png");
    // Tapped straight after Home, without waiting for the popup, so that the two requests compete.
    player.tap("Setting_Next.png");
    player.waitForScene(SceneId::FaceSpaView, 10s);
    // Playing a step shows that the new scene takes touches, not just that it has opened.
    playFaceStep(player, 1);
}

// The face ----------------------------------------------------------------------------------------------------------

class FaceSpa : public GameTest {
protected:
    // `step` is the last step finished, stored before the scene opens because the scene picks its
    // starting step from it. With 0 nothing is done yet; with 4 all is done and the scene starts
    // over.
    void openAfterStep(int step) {
        game.start(SceneId::FaceSpaView, 1, [step] { state.WhichLevelFaceSpa = step; });
        waitForTouch(player);
    }
};

TEST_F(FaceSpa, GoesOnAfterTheStepThatWasLeftAndStartsOverAfterTheLast) {
    // Indexed by the last finished step, so the cotton stands at both ends: before step 1 and
    // after step 4.
    const std::array firstTools{"FS_cotton.png", "FSN_SoapTool.png", "FSN_HairDryerTool.png", "FSZ_UseEyeLashTool.png",
                                "FS_cotton.png"};
    for (int left = 0; left < std::ssize(firstTools); ++left) {
        openAfterStep(left);
        EXPECT_TRUE(player.sees(firstTools[left])) << "after step " << left;
    }
}

TEST_F(FaceSpa, EachStepTakesTouchesOnceItsFirstToolHasArrived) {
    const struct {
        int step;
        double touches;
        const char* tool;
        Point place;
    } cases[] = {{1, 1.6, "FS_cotton.png", {750, 220}},
                 {2, 1.7, "FSN_SoapTool.png", {873, 533}},
                 {3, 1.5, "FSN_HairDryerTool.png", {874, 489}},
                 {4, 1.5, "FSZ_UseEyeLashTool.png", {923, 445}}};
    for (const auto& [step, touches, tool, place] : cases) {
        // The state holds the step before the one wanted: for the soap of step 2 it is set to 1.
        game.start(SceneId::FaceSpaView, 1, [step] { state.WhichLevelFaceSpa = step - 1; });
        const double start = game.now();
        const auto& layer = dynamic_cast<const Layer&>(game.layer());
        player.waitUntil(
            "touches", [&] { return layer.touchEnabled(); }, 3s);
        EXPECT_THAT(game.now() - start, About(touches)) << "step " << step;
        // Checked at the very moment touches come on, so a tool that is still sliding in fails
        // here.
        EXPECT_EQ(player.find(tool).position(), place) << "step " << step;
    }
}

TEST_F(FaceSpa, TheCottonServesTheLipsBeforeTheEyesAndKeepsItsProgress) {
    openAfterStep(0);
    player.press(player.pointOf("FS_cotton.png"));
    // Ten jumps of one unit, from x = 515 to 524, each a separate move on the lips.
    for (int move = 0; move < 10; ++move) player.moveTo(player.inLayer({515 + move, 310}), 0s);
    player.release();
    player.wait(0.4s);
    // Ten moves have taken 100 from a full 255, which is 10 a move. The value is read after the
    // release, so it also shows that putting the cotton down does not undo the work.
    EXPECT_EQ(player.find("FSZ_CH_LipsStart1.png").opacity(), 155);
    EXPECT_EQ(player.find("FSZ_CH_EyeShadow1.png").opacity(), 255);
    EXPECT_EQ(player.find("FS_cotton.png").position(), Point(750, 220));
    // One sound for ten moves: the rub must not start it anew each time.
    EXPECT_EQ(game.played("cotton rub.mp3"), 1);
}

TEST_F(FaceSpa, AToolThatTheExitPopupInterruptedStillGoesHomeAndFallsSilent) {
    openAfterStep(2);
    player.tap("Setting_Level.png");
    // The dryer has to be caught while the popup is still on its way, so there is no wait after
    // the tap on Home.
    player.press(player.inLayer({874, 489}));
    player.moveTo(player.inLayer({800, 300}));
    player.waitUntilStill("Exit_Popup.png", 3s);
    // Let go only once the popup stands still, so the release falls in the time when it covers the
    // scene.
    player.release();
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitUntilGone("Exit_Popup.png", 1s);
    // A fresh touch where the dryer was left; after it the tool must be home and its loop silent.
    player.tapAt(player.inLayer({800, 300}));
    player.wait(0.4s);
    EXPECT_EQ(player.find("FSN_HairDryerTool.png").position(), Point(874, 489));
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
}

TEST_F(FaceSpa, TheBrushUncoversTheLashesOnlyWhereItHasBeen) {
    openAfterStep(3);
    player.press(player.pointOf("FSZ_UseEyeLashTool.png"));
    player.moveTo(player.inLayer({720, 460}));
    const RenderTarget* cover = nullptr;
    game.layer().walk([&](Node& node) {
        if (auto* target = dynamic_cast<RenderTarget*>(&node)) cover = target;
    });
    ASSERT_TRUE(cover);
    const Pixels pixels = cover->pixels();
    // Rows are stored from the top while the layer counts y from the bottom, and the alpha is the
    // fourth byte of a pixel. For (620, 490) that is row 277, and byte 4 * (277 * 1024 + 620) + 3
    // = 1137075.
    const auto alphaAt = [&](int x, int y) { return pixels.rgba.at(4 * ((767 - y) * 1024 + x) + 3); };
    // The cleared point lies 100 left of the finger and 30 above it, where the brush works. The
    // next point is far from the stroke and must still be covered.
    EXPECT_EQ(alphaAt(620, 490), 0);
    EXPECT_EQ(alphaAt(410, 490), 255);
}

// The underarms -----------------------------------------------------------------------------------------------------

class UnderArms : public GameTest {
protected:
    // Starts the scene afresh at each call, so a test may call it repeatedly. As on the back,
    // `tool` itself is left to do.
    void playUpTo(int tool, bool rightSideFirst = false) {
        game.start(SceneId::UnderArmsView);
        playUnderArmTools(player, 0, tool, rightSideFirst);
    }
};

TEST_F(UnderArms, HerHairAndDustAreLaidOnHerArmsBothHairsFirst) {
    game.start(SceneId::UnderArmsView);
    std::vector<std::string> laid;
    game.layer().walk([&](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node);
            sprite && (sprite->image().starts_with("UA_ArmDurt_") || sprite->image().starts_with("UA_DirtL_")))
            laid.push_back(sprite->image());
    });
    // Comparing the whole list settles the number of pictures as well as their order.
    EXPECT_EQ(laid,
              (std::vector<std::string>{"UA_ArmDurt_2.png", "UA_ArmDurt_1.png", "UA_DirtL_1.png", "UA_DirtL_2.png"}));
}

TEST_F(UnderArms, EitherSideMayComeFirstAndAfterTheSprayTouchesStayOff) {
    for (const bool rightSideFirst : {false, true}) {
        playUpTo(4, rightSideFirst);
        player.wait(2s);
        // The first page is complete. After the remaining tools there are again four ticks, not
        // eight, because the second page has replaced these.
        EXPECT_EQ(player.inSight(kTick).size(), 4u);
        playUnderArmTools(player, 4, 10, rightSideFirst);
        player.wait(1.2s);
        player.tapAt(player.inLayer({1096, 708}));
        player.wait(1.5s);
        EXPECT_FALSE(player.sees("Exit_Popup.png"));
        EXPECT_EQ(player.inSight(kTick).size(), 4u);
        // Sees the scene out before the next round opens it again for the other side.
        player.hearClosingAndLeave();
    }
}

TEST_F(UnderArms, PimplesPoppedBeforeThePageHasTurnedLeaveTheNextIconFullSize) {
    playUpTo(4);
    waitForTouch(player);
    player.wait(0.2s);
    player.press(player.pointOf("BBP_5Pimple_Removew.png"));
    // Jumps that take no time, so that all the pimples are popped in one instant, before the page
    // can turn.
    for (const Point pimple : hinted(player, kRing)) player.moveTo(player.inLayer(pimple + kRemoverGrip), 0s);
    player.release();
    player.wait(3s);
    EXPECT_EQ(game.played("pimple pop.mp3"), 4);
    EXPECT_GE(player.find("UA_PanelTool_DustRemover.png").scaleY(), 1);
}

TEST_F(UnderArms, TheSecondShowerAndTowelLeaveForGood) {
    playUpTo(9, true);
    waitForTouch(player);
    EXPECT_FALSE(player.sees("BBP_2ShowerMove.png"));
    // Tries to catch the used towel, holds it for a second and lets go; this must not bring it
    // back to her side.
    player.press(player.pointOf("BBP_3towleMove.png"));
    player.wait(1s);
    player.release();
    player.wait(1s);
    EXPECT_FALSE(player.sees("BBP_3towleMove.png"));
    EXPECT_FALSE(player.sees("IndicationHand.png"));
}

// A child's aim -----------------------------------------------------------------------------------------------------

struct Use {
    // May be a pattern, as for the wax, whose picture changes.
    const char* icon;
    Point grip;  ///< From the part of the tool that is seen to work, to the finger.
    // How many times the tool is fetched from the panel before its work is done.
    int takes = 1;
    const char* hint = kArrow;
    // Radius of the small circle made round the aimed point, in layer units.
    float wiggle = 5;
};

constexpr Use kSoap{"BBP_1Soap.png", {0, -125}};
constexpr Use kShower{"BBP_2Shower.png", {180, 60}};
constexpr Use kTowel{"BBP_3Towel.png", {0, -115}};

/// Holds each tool 25 units beside where the hints point, and only wiggles it there. A tool that never finishes fails.
class RoughAim : public GameTest, public testing::WithParamInterface<Point> {
protected:
    // Hints are looked up again after every taking, because a second taking may have another
    // target.
    void use(const Use& tool) {
        SCOPED_TRACE(tool.icon);
        for (int take = 0; take < tool.takes; ++take) {
            takeFromPanel(player, tool.icon);
            followHints(tool);
        }
    }

    // Goes ten times round four points at every hint, 40 points a hint. With the soap, an aim of
    // (25, 0) and the first way, the finger is at the hint + (0, -45) + (0, -125) + (25, 0) + (5,
    // 0), which is the hint + (30, -170).
    void followHints(const Use& tool) {
        // An arrow points with its lower end, 45 below its position, while a ring lies on the
        // target itself.
        const Point tip = tool.hint == kArrow ? Point{0, -45} : Point{};
        std::vector<Point> path;
        for (const Point hint : hinted(player, tool.hint)) {
            for (int lap = 0; lap < 10; ++lap) {
                for (const Point way : {Point{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
                    path.push_back(hint + tip + tool.grip + GetParam() + way * tool.wiggle);
                }
            }
        }
        // A jump, so that nothing is hit on the way from the panel.
        player.moveTo(player.inLayer(path.front()), 0s);
        workAlong(player, path);
    }
};

TEST_P(RoughAim, FinishesTheBack) {
    game.start(SceneId::BodyBackPartView);
    // The named tools at the head give the list its element type; a list of braced entries alone
    // would not compile here.
    for (const Use& tool : {kSoap,
                            kShower,
                            kTowel,
                            {"BBP_4wax*", {}, 2},
                            // The one tool whose tip is too fine for that: it has to circle within the ring.
                            {"BBP_5Pimple_Removew.png", kRemoverGrip, 1, kRing, 20},
                            {"BBP_6light.png", {100, 18}},
                            {"BBP_7Stone.png", {0, -115}, 5, kRing}}) {
        use(tool);
    }
    // Taking the stones off is left to the helper, as it follows no hint of a panel tool.
    playBackTools(player, 7, 8);
    use({"BBP_8sun-screen.png", {175, 15}});
    waitForTouch(player);
    // The cream is rubbed in by the finger alone, so this touch starts on the drop and the offset
    // applies to the strokes only.
    player.press(player.inLayer({610, 403}));
    workAlong(player, {Point{523, 458} + GetParam(), Point{679, 478} + GetParam()});
    use({"BBP_9tan-spray.png", kSprayGrip});
    // The button that leads on stands for the whole scene: it comes only if every tool before it
    // has finished.
    player.waitFor("Setting_Next.png", 5s);
}

TEST_P(RoughAim, FinishesTheUnderarms) {
    game.start(SceneId::UnderArmsView);
    for (const Use& tool : {kSoap,
                            kShower,
                            kTowel,
                            {"UA_PanelTool_Shaver.png", {0, -135}, 2},
                            {"BBP_5Pimple_Removew.png", kRemoverGrip, 1, kRing},
                            {"UA_PanelTool_DustRemover.png", {0, -120}},
                            {"UA_PanelTool_ColorTool.png", {0, -90}, 2}}) {
        use(tool);
    }
    // The second shower and towel are not on the panel. They are taken where they stand, but work
    // with the same grips as the first ones.
    takeByHandle(player, "BBP_2ShowerMove.png");
    followHints(kShower);
    takeByHandle(player, "BBP_3towleMove.png");
    followHints(kTowel);
    use({"UA_PanelTool_Spray.png", {45, -120}, 2});
    player.hearClosingAndLeave();
}

TEST_P(RoughAim, PaintsTheLashesAlongTheHintHandsPath) {
    game.start(SceneId::FaceSpaView, 1, [] { state.WhichLevelFaceSpa = 3; });
    takeByHandle(player, "FSZ_UseEyeLashTool.png");
    // One stroke from her one eye across to the other, with both ends shifted alike.
    workAlong(player, {Point{868, 438} + GetParam(), Point{382, 439} + GetParam()});
    player.waitFor("FS_LeftHand*", 4s);
}

// Right, left, up and down by 25, so the three tests above run twelve times in all.
INSTANTIATE_TEST_SUITE_P(AllWays, RoughAim, testing::Values(Point{25, 0}, Point{-25, 0}, Point{0, 25}, Point{0, -25}));

}  // namespace
}  // namespace mq::test
