#include <algorithm>

#include "game/every_scene.h"
#include "platform/render/progress_bar.h"
#include "platform/stage/stage.h"
#include "shell/bridge/callbacks.h"
#include "shell/toolkit/text.h"
#include "support/spa_moves.h"
#include "support/walkthroughs/party.h"

namespace mq::test {
namespace {

using Interrupted = SceneTest;

/// Where everything is and how it looks, for telling whether anything has moved.
std::vector<float> pose() {
    std::vector<float> numbers;
    stage().runningScene()->walk([&](const Node& node) {
        const Rect box = node.boundingBox();
        numbers.insert(numbers.end(), {box.left(), box.top(), box.size.width, static_cast<float>(node.opacity())});
    });
    return numbers;
}

TEST_P(Interrupted, HomeFreezesTheSceneUntilNoAndLeavesOnYes) {
    open();
    player.wait(1.5s);
    if (player.sees("Img_Skip.png")) player.hearOpening();
    player.wait(8s);

    player.tap("Setting_Level.png");
    player.waitUntilStill("Exit_Popup.png", 2s);
    const auto frozen = pose();
    player.wait(3s);
    EXPECT_EQ(pose(), frozen);
    EXPECT_FALSE(game.isPlaying("*"));
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitUntilGone("Exit_Popup.png", 1s);
    stage().runningScene()->walk([](const Node& node) { EXPECT_FALSE(node.paused()); });

    player.wait(1s);
    player.pressHomeAndAnswer("Yes");
    const bool pastTheMall = scene() == SceneId::PhotoShootView || scene() == SceneId::AlbumView;
    EXPECT_EQ(game.scene(), pastTheMall ? SceneId::ShoppingMallView : SceneId::LevelScreen);
    player.wait(3s);
    EXPECT_THAT(game.loopingEffects(), testing::IsEmpty());
}

TEST_P(Interrupted, ItCanBePlayedToItsEndThroughTripsToTheBackground) {
    open();
    int steps = 0;
    // A trip with a finger down ends its touch, which a child would then begin again; a walkthrough does not.
    player.step = [&] {
        stage().step();
        if (++steps < 500 || player.fingerDown()) return;
        steps = 0;
        game::enterBackground();
        const auto frozen = pose();
        for (int i = 0; i < 30; ++i) stage().step();
        EXPECT_EQ(pose(), frozen);
        EXPECT_FALSE(game.isPlaying("*"));
        game::enterForeground();
    };
    playScene(player);
    EXPECT_NE(game.scene(), scene());
}

INSTANTIATE_TEST_SUITE_P(Every, Interrupted, everySceneOfALevel(), sceneName);

// Held through an interruption ----------------------------------------------------------------------------------------

/// Something that a finger rests on when an interruption takes the screen.
struct Hold {
    const char* name;
    std::function<void(Player&)> open;
    /// Puts the finger down and leaves it there; gives the point where it came down.
    std::function<Point(Player&)> take;
    /// Whether the finger's end has been heard: what it held is put down, and what waits for it to lift has been
    /// done, while nothing under it acts. None where the finger holds nothing.
    std::function<bool(Player&)> putDown;
    /// What the finger would change by holding on, or by a tap.
    std::function<int(const Player&)> outcome;
    /// Plays on from a touch that began where `take` came down, in the frame in which the view ran again; `before` is
    /// the outcome from before that touch.
    std::function<void(Player&, Point start, int before)> playOn;
};

void PrintTo(const Hold& hold, std::ostream* out) { *out << hold.name; }

const Picture kSign{"LS_LevelNumber3.png"};
const Picture kSignPlate{"LS_LevelName3.png"};
const Picture kPlay{"MS_ButtonPlay.png"};
const Picture kDress{"Dress_Thumb_3_1.png"};
constexpr const char* kShower = "BBP_2Shower.png";
constexpr const char* kLever = "DMV_MachineSwitch.png";

float pouredJuice(const Player& player) {
    const auto layers = player.inSight("DMV_GlassJuice*");
    const Node* newest = *std::ranges::max_element(layers, {}, &Node::tag);
    return dynamic_cast<const ProgressBar&>(*newest).percent();
}

const Hold kHolds[] = {
    {"LevelSign",
     [](Player& player) {
         player.game.start(SceneId::LevelScreen, 1, [] { state.LastLevelPoint = {-130, 0}; });
         player.wait(2.1s);
     },
     [](Player& player) {
         player.press(player.pointOf(kSign));
         return player.pointOf(kSign);
     },
     // A sign that is tapped darkens at once.
     [](Player& player) { return player.find(kSignPlate).color() == kWhite; },
     // The level that starts, and how far the map has been dragged.
     [](const Player& player) {
         const auto map = player.inSight("LS_Background.png");
         return state.whichLevel * 10000 + (map.empty() ? 0 : static_cast<int>(map.front()->parent()->x()));
     },
     [](Player& player, Point, int) {
         player.release();
         EXPECT_EQ(state.whichLevel, 3);
         EXPECT_EQ(player.game.played("PARTICLE 1.mp3"), 1);
     }},
    // The title's buttons act as the finger comes down, so this finger came down beside one. Only a touch that began
    // anew could press it.
    {"TitleButton",
     [](Player& player) {
         player.game.start(SceneId::MainScreen);
         player.wait(7s);
     },
     [](Player& player) {
         const Point play = player.pointOf(kPlay);
         player.press(play + Point{0, 200});
         player.moveTo(play);
         return play;
     },
     nullptr, [](const Player&) { return static_cast<int>(state.IsPlayTap); },
     [](Player& player, Point, int) {
         player.release();
         EXPECT_TRUE(state.IsPlayTap);
     }},
    // A thumbnail acts as the finger comes down on it; its end must not act again. Every other category has been
    // visited, so the dress completes the look, which the level celebrates as the finger lifts.
    {"DressUpThumbnail",
     [](Player& player) {
         player.game.start(SceneId::DressupView, 1);
         player.wait(4.4s);
         for (const int category : {1, 2, 4, 5, 6, 7, 3}) {
             const std::string icon = getFormatedString("Indian_Main_Thumb_%d.png", category);
             if (!player.sees(icon)) {
                 player.tap({"SubPanelPrevious.png", category > 4 ? 0 : 1});
                 player.wait(1.3s);
             }
             player.tap(icon);
             player.wait(1.3s);
             if (category == 3) break;
             player.tap(getFormatedString("*_Thumb_%d_2.png", category));
             player.wait(1.3s);
         }
     },
     [](Player& player) {
         const Point thumbnail = player.pointOf(kDress);
         player.press(thumbnail);
         return thumbnail;
     },
     [](Player& player) { return player.game.played("PhaseCompleted.mp3") == 1; },
     [](const Player&) { return state.MaintainDressupMakeup[Look::Dress]; },
     // The thumbnail takes no touch while it bounces, so the one of that frame is lost.
     [](Player& player, Point, int before) {
         player.release();
         player.wait(1.3s);
         player.tap(kDress);
         EXPECT_NE(state.MaintainDressupMakeup[Look::Dress], before);
     }},
    {"SpaTool",
     [](Player& player) {
         player.game.start(SceneId::BodyBackPartView);
         spa::playBackTools(player, 0, 1);
     },
     [](Player& player) {
         const Point icon = player.pointOf(kShower);
         spa::takeFromPanel(player, kShower);
         player.moveTo(player.inLayer({600, 450}));
         return icon;
     },
     [](Player& player) {
         player.wait(0.4s);
         return player.game.loopingEffects().empty() && player.sees(kShower) && !player.sees("BBP_2ShowerMove.png");
     },
     [](const Player& player) { return static_cast<int>(player.inSight("BBP_Bubble*").size()); },
     // The tool that was put down locks the scene for a moment, so that new touch is lost.
     [](Player& player, Point, int) {
         player.release();
         spa::playBackTools(player, 1, 2);
         EXPECT_FALSE(player.sees("BBP_Bubble*"));
     }},
    {"JuiceLever",
     [](Player& player) {
         player.game.start(SceneId::PartyView);
         player.skipOpening();
         talkUntil(player, "DMV_Background.jpg");
         player.wait(3s);
         tapAndWait(player, "DMV_SubPabPanel0_1.png");
         pressDone(player);
     },
     [](Player& player) {
         const Point handle = player.pointOf(kLever);
         pullSwitch(player);
         player.wait(0.3s);
         return handle;
     },
     [](Player& player) {
         const float poured = pouredJuice(player);
         player.wait(1s);
         return pouredJuice(player) == poured && player.find(kLever).rotation() == 0 &&
                !player.game.isPlaying("juice pour.mp3");
     },
     [](const Player& player) { return static_cast<int>(pouredJuice(player) * 10); },
     [](Player& player, Point handle, int) {
         player.moveTo(handle + Point{25, -75});
         player.wait(0.3s);
         EXPECT_THAT(player.game.loopingEffects(), testing::ElementsAre("juice pour.mp3"));
         player.release();
         fillGlass(player);
         EXPECT_TRUE(doneIsLit(player));
     }},
};

bool isPutDown(const Hold& hold, Player& player) { return !hold.putDown || hold.putDown(player); }

class HeldThroughAnInterruption : public GameTest, public testing::WithParamInterface<Hold> {};

/// The finger is let go while the game is away, and some time passes before it comes back.
std::function<void(Player&, const Hold&, Point)> releasedWhileAway(void (*leave)(), void (*comeBack)()) {
    return [=](Player& player, const Hold&, Point) {
        leave();
        player.release();
        player.wait(1s);
        comeBack();
    };
}

// Minimising, the background or an advert lets go of the finger. Whatever the order in which the phone tells of the
// pause, the resume and the finger's end, what was held is put down and nothing under the finger acts: no change of
// scene, no tap sound, nothing worn. A touch that begins in the frame of the resume is an ordinary one.
TEST_P(HeldThroughAnInterruption, IsPutDownAndTapsNothingInEveryOrderOfEvents) {
    const Hold& hold = GetParam();
    const struct {
        const char* order;
        /// Given where the finger came down.
        std::function<void(Player&, const Hold&, Point)> interruption;
    } orders[] = {
        {"released in the background", releasedWhileAway(game::enterBackground, game::enterForeground)},
        {"released after the background",
         [](Player& player, const Hold&, Point) {
             player.goAway(1s);
             player.release();
         }},
        {"held on after the background",
         [](Player& player, const Hold& held, Point) {
             player.goAway(1s);
             EXPECT_TRUE(isPutDown(held, player));
             player.release();
         }},
        {"ended before the step", releasedWhileAway(callbacks::PauseView, callbacks::ResumeView)},
        {"ended after the step",
         [](Player& player, const Hold&, Point) {
             callbacks::PauseView();
             player.wait(1s);
             player.release();
             callbacks::ResumeView();
         }},
        {"paused twice",
         [](Player& player, const Hold&, Point) {
             callbacks::PauseView();
             callbacks::PauseView();
             player.release();
             callbacks::ResumeView();
         }},
        {"resumed before the step",
         [](Player& player, const Hold&, Point) {
             callbacks::PauseView();
             callbacks::ResumeView();
             player.release();
         }},
        // A touch that the phone had queued before the pause reaches the game after it.
        {"pressed again while paused",
         [](Player& player, const Hold&, Point start) {
             callbacks::PauseView();
             player.releaseAndPress(start);
             callbacks::ResumeView();
             player.release();
         }},
        {"moved on after the resume",
         [](Player& player, const Hold&, Point) {
             callbacks::PauseView();
             callbacks::ResumeView();
             player.moveTo(player.inLayer({512, 300}));
             player.release();
         }},
    };
    for (const auto& [order, interruption] : orders) {
        SCOPED_TRACE(order);
        hold.open(player);
        const SceneId scene = game.scene();
        const Point start = hold.take(player);
        const int before = hold.outcome(player);
        game.forget();
        interruption(player, hold, start);
        EXPECT_TRUE(isPutDown(hold, player));
        player.wait(2s);
        EXPECT_EQ(hold.outcome(player), before);
        EXPECT_EQ(game.scene(), scene);
        EXPECT_FALSE(stage().changingScene());
        // What celebrates may sparkle, which is no tap.
        EXPECT_THAT(game.heard({"* tap*", "*button*", "PARTICLE*"}), testing::IsEmpty());
    }

    hold.open(player);
    const Point start = hold.take(player);
    const int before = hold.outcome(player);
    callbacks::PauseView();
    player.releaseAndPress(start, callbacks::ResumeView);
    hold.playOn(player, start, before);
}

INSTANTIATE_TEST_SUITE_P(Every, HeldThroughAnInterruption, testing::ValuesIn(kHolds),
                         [](const testing::TestParamInfo<Hold>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mq::test
