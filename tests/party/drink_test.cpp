/*
 * Plays the drink-making part of the party through a simulated player and checks what is on
 * screen, what sounds, and what picture gets saved. The fixture's reach helpers form a chain: each
 * runs the one before it and adds one step, from the talk through the glass, the machine and the
 * full glass to the decoration. A test therefore calls the one for the stage it needs, and calling
 * it again restarts the game. Results are read from live nodes: item pictures, the percentage of
 * the juice layers, the switch's rotation, and the list of looping effects. A second fixture
 * builds on the last stage and starts with stickers already placed.
 */
#include <algorithm>

#include "platform/files/files.h"
#include "platform/render/progress_bar.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "shell/bridge/callbacks.h"
#include "support/game_test.h"
#include "support/pack_picture.h"
#include "support/walkthroughs/party.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both arrows use the same picture, so only the index tells them apart.
const Picture kDown{"DMV_PanelNext.png", 0};
const Picture kUp{"DMV_PanelNext.png", 1};

class Drink : public GameTest {
protected:
    void open() {
        game.start(SceneId::PartyView);
        player.skipOpening();
        talkUntil(player, "DMV_Background.jpg");
    }
    void reachGlasses() {
        open();
        // Lets the glasses finish sliding in. A test that wants them still moving calls open() and
        // waits for less than this.
        player.wait(3s);
    }
    void chooseGlass() {
        reachGlasses();
        tapAndWait(player, "DMV_SubPabPanel0_1.png");
    }
    void reachMachine() {
        chooseGlass();
        pressDone(player);
    }
    void reachFullGlass() {
        reachMachine();
        fillGlass(player);
    }
    void reachDecoration() {
        reachFullGlass();
        pressDone(player);
    }

    // The cast is to a reference, so a picture that belongs to another kind of node throws
    // std::bad_cast instead of giving null.
    const Sprite& sprite(const Picture& picture) { return dynamic_cast<const Sprite&>(player.find(picture)); }
    /// The newest layer of juice in the small glass.
    const ProgressBar& juice() {
        // The glass can hold several layers, and the highest tag marks the newest. At least one
        // must be in sight, since the result of max_element is dereferenced unchecked. The
        // returned reference is to the node, so it outlives this local list.
        const auto layers = player.inSight("DMV_GlassJuice*");
        return dynamic_cast<const ProgressBar&>(**std::ranges::max_element(layers, {}, &Node::tag));
    }
    // Read afresh on each call, because a new pull or a new fruit can change which layer is the
    // newest.
    float level() { return juice().percent(); }

    /// Pulls the switch, lets `interruption` take the game from under the finger, and sees that the pull ended there.
    void pullInterruptedBy(const std::function<void()>& interruption) {
        pullSwitch(player);
        player.wait(1s);
        interruption();
        // Read only after the interruption is over, so this is the level at which the pull must
        // have stopped. The check above zero proves that the pull had poured at all; without it, a
        // switch that never worked would pass.
        const float poured = level();
        EXPECT_GT(poured, 0);
        player.wait(2s);
        EXPECT_EQ(level(), poured);
        EXPECT_EQ(player.find("DMV_MachineSwitch.png").rotation(), 0);
        EXPECT_THAT(game.loopingEffects(), IsEmpty());

        // Only now does the player lift the finger that pulled the switch. This late release
        // belongs to a pull that has already ended, so it must neither pour nor move the level.
        player.release();
        player.wait(1s);
        EXPECT_EQ(level(), poured);
        // A fresh pull must still fill the glass, which shows that the interruption ended one pull
        // and did not leave the switch dead.
        fillGlass(player);
        EXPECT_TRUE(doneIsLit(player));
    }

    /// The items that the right-hand panel shows, as "stock_number".
    std::vector<std::string> page() {
        std::vector<std::string> items;
        for (const Node* node : player.inSight("DMV_SubPabPanel*")) {
            // sizeof counts the literal's closing null, hence the minus one: 15 characters are
            // cut. "DMV_SubPabPanel0_1.png" becomes "0_1.png" here and "0_1" once the part from
            // the dot is dropped.
            const std::string name = dynamic_cast<const Sprite&>(*node).image().substr(sizeof "DMV_SubPabPanel" - 1);
            items.push_back(name.substr(0, name.find('.')));
        }
        return items;
    }
};

TEST_F(Drink, DoneWaitsForAGlassAndTheArrowsStopAtTheEnds) {
    reachGlasses();
    // No glass is chosen yet, so this press must do nothing, and the up arrow is already at its
    // end. The first page of glasses is still there afterwards.
    tapAndWait(player, "Setting_Done.png");
    tapAndWait(player, kUp);
    EXPECT_THAT(page(), ElementsAre("0_0", "0_1", "0_2"));
    tapAndWait(player, kDown);
    // Five glasses at three to a page make two pages, so this second press finds no further page
    // and must leave 0_3 and 0_4 in place.
    tapAndWait(player, kDown);
    EXPECT_THAT(page(), ElementsAre("0_3", "0_4"));

    tapAndWait(player, "DMV_SubPabPanel0_4.png");
    pressDone(player);
    EXPECT_TRUE(player.sees("DMV_GlassFront4.png"));
    EXPECT_FALSE(player.sees("Img_Right_Mark.png"));
    EXPECT_THAT(page(), ElementsAre("1_0", "1_1"));
    // Fruits come two to a page: seven of them fill four pages, the last with 1_6 alone. Three
    // presses reach it and the fourth must change nothing.
    for (int i = 0; i < 4; ++i) tapAndWait(player, kDown);
    EXPECT_THAT(page(), ElementsAre("1_6"));
}

TEST_F(Drink, PickingWhileItemsSlideInLeavesNoneOffTheScreen) {
    open();
    // Shorter than the 3 s of reachGlasses(), so that the tap lands while the glasses are still on
    // their way in.
    player.wait(2.55s);
    tapAndWait(player, "DMV_SubPabPanel0_0.png");
    tapAndWait(player, kDown);
    EXPECT_THAT(page(), ElementsAre("0_3", "0_4"));

    // A plain tap with its own wait, where other tests use pressDone(), because the next tap has
    // to come at a chosen moment of the fruits' slide.
    player.tap("Setting_Done.png");
    player.wait(5.05s);
    tapAndWait(player, "DMV_SubPabPanel1_1.png");
    for (int i = 0; i < 3; ++i) tapAndWait(player, kDown);
    // Checks the resting place itself: an item whose slide was cut short could be in sight and yet
    // stand at the wrong x.
    EXPECT_EQ(player.find("DMV_SubPabPanel1_6.png").x(), 1055);
}

TEST_F(Drink, PagingWhileStrawsSlideInLeavesNoneOffTheScreen) {
    reachFullGlass();
    player.tap("Setting_Done.png");
    player.wait(5.1s);
    // Down and up again must bring back the full first page. A straw stranded by the cut slide
    // would be missing from the list.
    tapAndWait(player, kDown);
    tapAndWait(player, kUp);
    EXPECT_THAT(page(), ElementsAre("3_0", "3_1", "3_2"));
}

TEST_F(Drink, JuiceFlowsWhileTheSwitchIsHeldAndANewFruitRefillsTheGlassInItsColour) {
    reachMachine();
    player.waitFor("IndicationHand.png", 1s);
    pullSwitch(player);
    player.wait(1.75s);
    EXPECT_THAT(game.loopingEffects(), ElementsAre("juice pour.mp3"));
    EXPECT_NEAR(player.find("DMV_MachineSwitch.png").rotation(), 75, 1);
    player.release();
    // The pull gave about 36 in 1.75 s, so at that rate a flow that went on through these 2 s
    // would bring the level near 77.
    player.wait(2s);
    EXPECT_NEAR(level(), 36, 0.5);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
    EXPECT_FALSE(doneIsLit(player));

    // Another fruit than the glass's number, so that the glass's colour cannot pass for the fruit's.
    chooseFromPanel(player, "DMV_SubPabPanel1_4.png");
    EXPECT_EQ(level(), 0);
    fillGlass(player);
    // A full layer stops at 99, not at 100.
    EXPECT_EQ(level(), 99);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
    const Color grape{171, 78, 222};
    EXPECT_EQ(juice().color(), grape);
    pressDone(player);
    // The fruit's colour has to carry over from the small glass to the big one of the next stage.
    EXPECT_EQ(player.find("DMV_BigGlassProgress1.png").color(), grape);
}

// The glass that was chosen last gets a layer of juice of its own, which the first pull pours; the layer that the
// machine came with stays empty. A fruit chosen before the pull sinks the new layer under the old.
TEST_F(Drink, TheFirstPullAfterTheGlassIsChosenPoursANewLayer) {
    for (const bool fruitFirst : {false, true}) {
        SCOPED_TRACE(fruitFirst);
        reachGlasses();
        tapAndWait(player, "DMV_SubPabPanel0_0.png");
        // The second choice replaces the first, so everything below looks at glass 2.
        tapAndWait(player, "DMV_SubPabPanel0_2.png");
        pressDone(player);
        if (fruitFirst) tapAndWait(player, "DMV_SubPabPanel1_1.png");
        const Node& glass = player.find("DMV_GlassFront2.png");
        // Collects the juice bars in the order of the glass's children, which shows which layer
        // lies under the other. It is called anew after the pull, since the pull adds a bar.
        const auto layers = [&] {
            std::vector<const ProgressBar*> bars;
            for (const Node* child : glass.children()) {
                if (const auto* bar = dynamic_cast<const ProgressBar*>(child)) bars.push_back(bar);
            }
            return bars;
        };
        // ASSERT leaves the test on failure, so front() is not reached with an empty list.
        ASSERT_EQ(layers().size(), 1u);
        const ProgressBar* first = layers().front();

        pullSwitch(player);
        player.wait(1s);
        player.release();
        fillGlass(player);
        player.look(fruitFirst ? "DrinkMakingView-two-glasses-fruit-first" : "DrinkMakingView-two-glasses");
        const auto all = layers();
        ASSERT_EQ(all.size(), 2u);
        // A fruit chosen first puts the new layer at index 0 with the old one above it; otherwise
        // the old layer keeps index 0 and the new one follows at 1.
        const ProgressBar* poured = all[fruitFirst ? 0 : 1];
        EXPECT_EQ(all[fruitFirst ? 1 : 0], first);
        EXPECT_EQ(poured->tag(), 1001);
        EXPECT_EQ(poured->image(), "DMV_GlassJuice2.png");
        EXPECT_EQ(poured->position(), Point(63, 139));
        EXPECT_EQ(poured->percent(), 99);
        // In the first round no fruit was chosen and the juice has the colour that comes with the
        // glass; in the second, fruit 1 gives it its own red.
        EXPECT_EQ(poured->color(), fruitFirst ? Color(255, 77, 77) : Color(255, 121, 0));
        EXPECT_EQ(first->percent(), 0);
    }
}

TEST_F(Drink, LettingGoJustAsTheGlassFillsStillCounts) {
    reachMachine();
    pullSwitch(player);
    // Lets go at 95 or just above, short of the 99 of a full layer. The glass must count as full
    // from there on, or a child who lets go a moment early would be stuck.
    player.waitUntil("a full glass", [&] { return level() >= 95; });
    player.release();
    EXPECT_TRUE(doneIsLit(player));
}

TEST_F(Drink, TheFruitIsTickedWhenTheStarArrivesAndStaysToBeSeen) {
    // One fruit from the first page and one from further down the panel. Each round starts the
    // game again through reachMachine().
    for (const char* fruit : {"DMV_SubPabPanel1_0.png", "DMV_SubPabPanel1_4.png"}) {
        reachMachine();
        chooseFromPanel(player, fruit);
        fillGlass(player);
        EXPECT_FALSE(player.sees("Img_Right_Mark.png"));
        player.waitForSound("RIGHT TICK.mp3");
        player.wait(0.7s);
        // The tick must hang on the chosen fruit's own item, and the panel must still be in place,
        // or the child would never see it.
        EXPECT_EQ(player.find("Img_Right_Mark.png").parent(), &player.find(fruit));
        EXPECT_EQ(player.find("DMV_Panel.png").x(), 1043);
    }
}

TEST_F(Drink, TheSnapshotShowsTheJuiceOnAClearGround) {
    reachMachine();
    chooseFromPanel(player, "DMV_SubPabPanel1_4.png");
    fillGlass(player);
    pressDone(player);

    // The underscore is no hex digit, so it ends the escape: the name holds the single character
    // 0x10 between "finel" and "_photo".
    Sprite saved(files::writableFolder() + "finel\x10_photo_candy.png", kCentre);
    ASSERT_EQ(saved.size(), kCanvas);
    RenderTarget copy(1024, 768);
    copy.capture(saved);
    const Pixels pixels = copy.pixels();
    // Takes canvas points with y counted from the bottom, while the pixel rows run from the top.
    // For (528, 230) that is row 537, and four bytes per pixel give the offset (537 * 1024 + 528)
    // * 4 = 2201664.
    const auto at = [&](int x, int y) { return &pixels.rgba[((767 - y) * 1024 + x) * 4]; };
    const std::array grape{171, 78, 222, 255};
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(at(528, 230)[channel], grape[channel], 20);
    // Alpha must be zero both above the juice and to the left of it, so the picture was saved
    // without the scene behind the glass.
    EXPECT_EQ(at(528, 440)[3], 0);
    EXPECT_EQ(at(200, 230)[3], 0);
}

TEST_F(Drink, TheExitPopupHoldsTheNextPhaseBack) {
    chooseGlass();
    // The popup is asked for first and Done is pressed right behind it. That press is kept, not
    // lost: once the popup closes, the machine comes without a second press.
    player.tap({"Setting_Level.png", 1});
    pressDone(player);
    EXPECT_FALSE(player.sees("DMV_Machine.png"));
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitFor("DMV_Machine.png", 2.5s);
}

TEST_F(Drink, ASwitchHeldAsTheExitPopupComesUpIsLetGo) {
    reachMachine();
    player.tap({"Setting_Level.png", 1});
    // The pull starts right after the tap on the button, while the popup is on its way up. What
    // was poured by the release must stay the level after the popup closes, with the switch back
    // at rest.
    pullSwitch(player);
    player.wait(1.5s);
    player.release();
    const float poured = level();
    player.tap({"Exit_PopupBtn.png", 1});
    player.wait(3s);
    EXPECT_NEAR(level(), poured, 1);
    EXPECT_EQ(player.find("DMV_MachineSwitch.png").rotation(), 0);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());

    fillGlass(player);
    EXPECT_TRUE(doneIsLit(player));
}

// A child takes the lever by its golden knob. Every golden pixel round the lever's foot must lie in the box that
// takes the press, and a pull from the lowest of them must pour. With red juice, the knob is the only gold that near.
TEST_F(Drink, TheLeverIsTakenWhereverItsKnobShows) {
    reachMachine();
    tapAndWait(player, "DMV_SubPabPanel1_1.png");
    player.look("DrinkMakingView-lever");
    const Node& lever = player.find("DMV_MachineSwitch.png");
    // The lever's position is in its parent's coordinates, so it goes through the parent to become
    // a point on the canvas.
    const Point foot = lever.parent()->toWorld(lever.position());
    const Pixels screen = screen::snapshot();
    const float perPixel = kCanvas.width / static_cast<float>(screen.width);
    std::vector<Point> golden;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const Point at{(x + 0.5f) * perPixel, kCanvas.height - y - 0.5f};
            // Looks only within 75 units of the foot and no more than 30 below it, to keep gold
            // from elsewhere on the screen out of the list.
            if (distance(at, foot) > 75 || at.y < foot.y - 30) continue;
            const std::uint8_t* pixel = &screen.rgba[4 * (static_cast<std::size_t>(y) * screen.width + x)];
            // Gold here means strong red, middling green and weak blue: (240, 190, 60) passes,
            // while the red juice (255, 77, 77) fails on its green.
            if (pixel[0] > 220 && pixel[1] > 150 && pixel[1] < 235 && pixel[2] < 140) golden.push_back(at);
        }
    }
    // Without this the loop below would pass on an empty list, and min_element would have nothing
    // to point to.
    ASSERT_GT(golden.size(), 300u) << "the knob is not in sight";
    for (const Point at : golden) {
        // boundingBox() is in the parent's coordinates, so each canvas point is converted to those
        // before the test.
        EXPECT_TRUE(lever.boundingBox().contains(lever.parent()->toLocal(at))) << at.x << ", " << at.y;
    }
    const Point lowest = *std::ranges::min_element(golden, {}, &Point::y);
    player.press(lowest);
    // y grows upwards, so this drags the knob 20 to the right and 60 down.
    player.moveTo(lowest + Point{20, -60});
    EXPECT_THAT(game.loopingEffects(), ElementsAre("juice pour.mp3"));
}

TEST_F(Drink, APullThatTheBackgroundInterruptsStopsThereAndTheLaterReleaseChangesNothing) {
    reachMachine();
    // The player still holds the switch while the game is away; pullInterruptedBy() lifts the
    // finger only after its checks.
    pullInterruptedBy([&] { player.goAway(2s); });
}

// An advert pauses the view and covers it, so the finger is lifted from the advert, not from the game.
TEST_F(Drink, APullThatAnAdvertInterruptsStopsThereAndTheLaterReleaseChangesNothing) {
    reachMachine();
    pullInterruptedBy([&] {
        callbacks::PauseView();
        player.wait(2s);
        callbacks::ResumeView();
    });
}

// The advert's cover ends the touch itself, before the game's next step or after it, and the view may be paused twice
// or resumed before that step. In every order the pull ends once, and the glass fills no more.
TEST_F(Drink, APullThatAnAdvertInterruptsEndsInEveryOrderOfEvents) {
    const struct {
        const char* order;
        std::function<void()> interruption;
    } cases[] = {
        {"ended before the step",
         [&] {
             // The release follows the pause with no wait between, so both are in before the game
             // takes another step.
             callbacks::PauseView();
             player.release();
             player.wait(1s);
             callbacks::ResumeView();
         }},
        {"ended after the step",
         [&] {
             // The wait lets the game step while paused, so the pull has to end through the pause,
             // and the release comes after that.
             callbacks::PauseView();
             player.wait(1s);
             player.release();
             callbacks::ResumeView();
         }},
        {"paused twice",
         [&] {
             callbacks::PauseView();
             callbacks::PauseView();
             player.release();
             callbacks::ResumeView();
         }},
        {"resumed before the step",
         [&] {
             // Pause and resume cancel out before any step has seen them, so the pull may not rely
             // on a step to notice the pause.
             callbacks::PauseView();
             callbacks::ResumeView();
             player.release();
         }},
    };
    reachMachine();
    const auto poursNoMore = [&] {
        const float poured = level();
        player.wait(2s);
        EXPECT_EQ(level(), poured);
        EXPECT_EQ(player.find("DMV_MachineSwitch.png").rotation(), 0);
        EXPECT_FALSE(game.isPlaying("juice pour.mp3"));
    };
    // All cases share one glass, so the level builds up. At about 36 in 1.75 s, four pulls of half
    // a second leave it near 41, which keeps room for the last pull to raise it.
    for (const auto& [order, interruption] : cases) {
        SCOPED_TRACE(order);
        pullSwitch(player);
        player.wait(0.5s);
        interruption();
        poursNoMore();
    }

    // The touch that the phone begins in the frame of that end, once the view runs again, is a pull of its own.
    const Point handle = player.pointOf("DMV_MachineSwitch.png");
    pullSwitch(player);
    callbacks::PauseView();
    player.releaseAndPress(handle, callbacks::ResumeView);
    player.moveTo(handle + Point{25, -75});
    const float before = level();
    player.wait(0.5s);
    EXPECT_GT(level(), before);
    // Exactly one entry: the new pull must not start the sound on top of one left over from the
    // old pull.
    EXPECT_THAT(game.loopingEffects(), ElementsAre("juice pour.mp3"));
    player.release();
    poursNoMore();
    fillGlass(player);
    EXPECT_TRUE(doneIsLit(player));
}

TEST_F(Drink, DoneWaitsForAllThreeKindsOfDecoration) {
    reachDecoration();
    // Eighteen straws at three to a page make six pages, so five presses reach the last and the
    // sixth must change nothing.
    for (int i = 0; i < 6; ++i) tapAndWait(player, kDown);
    EXPECT_THAT(page(), ElementsAre("3_15", "3_16", "3_17"));
    tapAndWait(player, "DMV_SubPabPanel3_16.png");
    tapAndWait(player, "JMV_PanelItem2.png");
    EXPECT_FALSE(player.sees("DMV_SelectedGlow.png"));
    tapAndWait(player, "DMV_SubPabPanel4_0.png");
    // A second choice from the same category. Three items are now chosen but from two categories
    // only, so Done must stay dark.
    tapAndWait(player, "DMV_SubPabPanel4_1.png");
    EXPECT_FALSE(doneIsLit(player));
    tapAndWait(player, "JMV_PanelItem1.png");
    tapAndWait(player, "DMV_SubPabPanel2_0.png");
    EXPECT_TRUE(doneIsLit(player));
    // Four items were tapped but two are of one kind, hence three ticks.
    EXPECT_EQ(player.inSight("Img_Right_Mark.png").size(), 3u);
}

/// A straw with a sticker, and the stickers' panel open with a first one on the glass.
class Stickers : public Drink {
protected:
    void SetUp() override {
        reachDecoration();
        // Order matters: a straw comes first, then each category is opened before its sticker is
        // tapped. Category 2 is left open, which the tests rely on when they tap its items or page
        // through it.
        for (const char* picture : {"DMV_SubPabPanel3_0.png", "JMV_PanelItem2.png", "DMV_SubPabPanel4_0.png",
                                    "JMV_PanelItem1.png", "DMV_SubPabPanel2_0.png"}) {
            tapAndWait(player, picture);
        }
    }
    // Takes the part of the picture's name that differs: "Rotat2" taps "SM_SRotat2.png". The pause
    // after each tap keeps repeated taps apart.
    void press(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            player.tap("SM_S" + button + ".png");
            player.wait(0.2s);
        }
    }
    bool dimmed(const std::string& button) { return player.find("SM_S" + button + ".png").opacity() < 255; }

    const Picture kFirst = "DMV_GlassSticker0.png";
    const Picture kOnStraw = "DMV_GlassStrawSticker0.png";
};

TEST_F(Stickers, TheButtonsTurnFlipAndScaleWithinLimits) {
    const Sprite& sticker = sprite(kFirst);
    press("Rotat2", 3);
    press("Rotat1");
    press("Flip");
    // One press turns by 10 degrees, so three one way and one back leave 20.
    EXPECT_EQ(sticker.rotation(), 20);
    EXPECT_TRUE(sticker.flippedX());
    press("Plus", 7);
    EXPECT_NEAR(sticker.scaleY(), 1.5, 0.001);
    EXPECT_TRUE(dimmed("Plus"));
    // More presses than the range from 1.5 down to 0.5 needs, so the last ones run into the limit.
    // Leaving the upper limit must light the Plus button again.
    press("Minus", 12);
    EXPECT_NEAR(sticker.scaleY(), 0.5, 0.001);
    EXPECT_TRUE(dimmed("Minus"));
    EXPECT_FALSE(dimmed("Plus"));
}

TEST_F(Stickers, ALockedStickerStaysAsItIsUntilItIsUnlocked) {
    const Sprite& sticker = sprite(kFirst);
    const Point placed = sticker.position();
    // The button shows the present state, not what a tap will do: tapping the open lock locks the
    // sticker, and the closed lock then stands in its place.
    press("Lockopen");
    player.drag(kFirst, {-150, 0});
    for (const char* button : {"Rotat2", "Plus", "delete"}) press(button);
    EXPECT_EQ(sticker.position(), placed);
    EXPECT_EQ(sticker.rotation(), 0);
    EXPECT_EQ(sticker.scaleX(), 1);

    press("Lockclose");
    player.drag(kFirst, {-160, 0});
    // The sticker's own units are smaller than the drag's by 0.8 twice over, so a drag of 160
    // moves it 160 / 0.64 = 250.
    EXPECT_NEAR(sticker.x(), placed.x - 160 / 0.8 / 0.8, 0.1);
    press("delete");
    EXPECT_FALSE(player.sees(kFirst));
    EXPECT_FALSE(player.sees("SM_Spanel.png"));
}

TEST_F(Stickers, TheButtonsBelongToTheStickerInThePreview) {
    player.tap(kOnStraw);
    press("Rotat2");
    press("Lockopen");
    tapAndWait(player, "DMV_SubPabPanel2_1.png");
    // The lock belongs to the sticker: the straw's is locked, yet the new one arrives unlocked,
    // and the turn below reaches it alone.
    EXPECT_TRUE(player.sees("SM_SLockopen.png"));
    press("Rotat1");
    EXPECT_EQ(sprite(kOnStraw).rotation(), 10);
    EXPECT_EQ(sprite("DMV_GlassSticker1.png").rotation(), -10);

    player.tap(kOnStraw);
    EXPECT_TRUE(player.sees("SM_SLockclose.png"));
    player.tap(kFirst);  // It lies under the newer one.
    // Index 1 asks for a second node with this picture: one is on the glass, the other in the
    // preview.
    EXPECT_TRUE(player.sees({"DMV_GlassSticker1.png", 1}));
}

// The sticker bar stands on the counter, before the wall between the left-hand panel and the arch. Whatever stands
// on the shelves there must keep out of its way. Bare wall is mint, whitened in places by its tiles and the lights;
// a bottle, a shelf or a plant is outlined in a darker colour, or coloured warmer than the mint.
TEST_F(Stickers, TheBarHidesNothingOfTheShelves) {
    constexpr int kCounterTop = 545;  // Its outline, in rows of the backdrop from its top.
    const Node& bar = player.find("SM_Spanel.png");
    const Node& wall = player.find("DMV_Background.jpg");
    const Pixels barPicture = packPicture("SM_Spanel.png");
    const Pixels wallPicture = packPicture("DMV_Background.jpg");
    // Equal widths mean that one pixel of the picture is one local unit, so the loop can turn
    // pixels into points and back without scaling.
    ASSERT_EQ(barPicture.width, bar.size().width);
    ASSERT_EQ(wallPicture.width, wall.size().width);

    int covered = 0;
    int hidden = 0;
    for (int y = 0; y < barPicture.height; ++y) {
        for (int x = 0; x < barPicture.width; ++x) {
            // Only fully opaque pixels of the bar count as hiding something; its soft edges and
            // empty corners are passed over.
            if (alphaAt(barPicture, x, y) < 255) continue;
            const Point at = wall.toLocal(bar.toWorld({x + 0.5f, barPicture.height - y - 0.5f}));
            const int row = wallPicture.height - static_cast<int>(at.y);
            if (row >= kCounterTop) continue;
            ++covered;
            const std::size_t pixel = 4 * (static_cast<std::size_t>(row) * wallPicture.width + static_cast<int>(at.x));
            const int red = wallPicture.rgba.at(pixel);
            const int green = wallPicture.rgba.at(pixel + 1);
            const int blue = wallPicture.rgba.at(pixel + 2);
            // The weights are those of Rec. 709 luminance. Mint such as (190, 230, 215) comes to
            // about 220 and is bare wall. A light brown such as (230, 200, 180) is bright enough
            // at about 205, but its red exceeds green by more than 6, so it counts as hidden.
            if (0.2126 * red + 0.7152 * green + 0.0722 * blue < 200 || red > green + 6) ++hidden;
        }
    }
    // Keeps a bar that has moved off the wall from passing with nothing to compare.
    ASSERT_GT(covered, 20000) << "the bar is not over the wall";
    EXPECT_EQ(hidden, 0);
}

TEST_F(Stickers, TheArrowsPageTheOpenCategoryWhateverIsSelected) {
    player.tap(kOnStraw);
    // The selected sticker is of category 4, but category 2 is the open one, so the arrow must
    // turn the pages of 2.
    tapAndWait(player, kDown);
    EXPECT_THAT(page(), ElementsAre("2_3", "2_4", "2_5"));
}

TEST_F(Stickers, ADeletedStrawStickerIsGoneUntilOneIsChosenAgain) {
    // Taken while the sticker is still there, since after the deletion there is no node to ask for
    // its place.
    const Point place = player.pointOf(kOnStraw);
    player.tapAt(place);
    press("delete");
    player.tapAt(place);
    EXPECT_FALSE(player.sees("SM_Spanel.png"));
    EXPECT_FALSE(player.sees(kOnStraw));
    tapAndWait(player, "JMV_PanelItem2.png");
    tapAndWait(player, "DMV_SubPabPanel4_0.png");
    EXPECT_TRUE(player.sees(kOnStraw));
}

}  // namespace
}  // namespace mq::test
