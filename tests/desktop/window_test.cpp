// A real window on an X server, with real mouse and key events. The tests step the game themselves, so a slow machine
// changes nothing but how long they take.

#include "desktop/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "desktop/desktop_host.h"
#include "desktop/processes.h"
#include "game/game.h"
#include "platform/audio/audio.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"

namespace mq {
namespace {

/// The mean difference of the bytes.
double difference(const Pixels& a, const Pixels& b) {
    const auto gap = [](int x, int y) { return std::abs(x - y); };
    return std::transform_reduce(a.rgba.begin(), a.rgba.end(), b.rgba.begin(), 0.0, std::plus(), gap) / a.rgba.size();
}

class RealWindow : public testing::Test {
protected:
    RealWindow() {
        game::start({.assetFolder = MARQUELLE_PACK, .dataFolder = data.path(), .host = &host, .seed = 1});
        stage().step();
    }
    ~RealWindow() override { game::stop(); }

    void play(double seconds) {
        for (int i = 0; i < seconds / kStepSeconds; ++i) stage().step();
        window.pollEvents();
        window.draw();
    }

    /// Has xdotool act on the window, and hands what comes of it to the game.
    void send(const std::string& action, const std::function<bool()>& arrived) {
        const Outcome outcome =
            runCommand(std::string("xdotool search --name '") + desktop::Window::kTitle + "' " + action);
        ASSERT_EQ(outcome.exitCode, 0) << action << ": " << outcome.output;
        ASSERT_TRUE(eventually([&] {
            SDL_PumpEvents();
            return arrived();
        })) << action;
        window.pollEvents();
    }
    // Input for a named window would be faked by xdotool, hence the window 0: whichever is under the pointer.
    void sendInput(const std::string& verb, const std::string& what, SDL_EventType type) {
        send(verb + " --window 0 " + what, [type] { return SDL_HasEvent(type); });
    }

    /// xdotool's words for moving the pointer onto the place of the canvas, and a test of when SDL has it there.
    std::pair<std::string, std::function<bool()>> pointerTo(Point canvas) const {
        const int x = static_cast<int>(canvas.x / kCanvas.width * size.width);
        const int y = static_cast<int>((1 - canvas.y / kCanvas.height) * size.height);
        return {"mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y), [=] {
                    int atX = 0, atY = 0;
                    SDL_GetMouseState(&atX, &atY);
                    return atX == x && atY == y;
                }};
    }
    void moveMouse(Point canvas) {
        const auto [move, arrived] = pointerTo(canvas);
        send(move, arrived);
    }
    void drag(Point from, Point offset) {
        moveMouse(from);
        sendInput("mousedown", "1", SDL_MOUSEBUTTONDOWN);
        moveMouse(from + offset);
        sendInput("mouseup", "1", SDL_MOUSEBUTTONUP);
    }
    void click(const std::string& image, int index = 0) { drag(placeOf(image, index), {}); }
    void pressEsc() { sendInput("key", "Escape", SDL_KEYUP); }
    // Minimising takes a window manager, which this X server lacks, so the window is told of it.
    void tell(std::initializer_list<SDL_WindowEventID> all) {
        for (const SDL_WindowEventID what : all) {
            SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
            SDL_PushEvent(&event);
        }
        window.pollEvents();
    }
    void tell(SDL_WindowEventID what) { tell({what}); }
    // A window manager that minimises a window takes it off the screen and tells it so; the test does both itself.
    // Off the screen, SDL hears nothing of a button let go.
    void minimise() {
        send("windowunmap --sync %1",
             [] { return !(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_SHOWN); });
        tell(SDL_WINDOWEVENT_MINIMIZED);
    }
    void restore() {
        send("windowmap --sync %1", [] { return SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_SHOWN; });
        tell(SDL_WINDOWEVENT_RESTORED);
    }
    // Whether SDL hears it or not, the pointer's own button tells when xdotool is done.
    void pressOrLift(const std::string& verb) {
        const bool pressed = verb == "mousedown";
        send(verb + " --window 0 1", [=] {
            return static_cast<bool>(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == pressed;
        });
    }
    void resize(int width, int height) {
        size = {static_cast<float>(width), static_cast<float>(height)};
        send("windowsize %1 " + std::to_string(width) + " " + std::to_string(height), [=] {
            int nowWidth = 0;
            SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &nowWidth, nullptr);
            return nowWidth == width;
        });
    }

    /// SDL reads what the window was sent once a frame, at the first look at its queue, and marks where that read
    /// ends. This leaves such a mark at the head of the queue, so that what comes in next is read by the frame after:
    /// as it is when it comes in while a frame handles what it has read, and is SDL's before the game has had it.
    static void endRead() {
        SDL_Event end{.type = SDL_POLLSENTINEL};
        SDL_PushEvent(&end);
    }

    /// The centre, on the canvas, of a sprite that shows the image; several count from the left.
    static Point placeOf(const std::string& image, int index = 0) {
        std::vector<Point> places;
        stage().runningScene()->walk([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->image() == image) places.push_back(node.toWorld(node.middle()));
        });
        if (index >= std::ssize(places)) throw std::runtime_error("the scene does not show " + image);
        std::ranges::sort(places, {}, &Point::x);
        return places[index];
    }

    VirtualDisplay display;
    ScratchFolder data;
    desktop::DesktopHost host;
    desktop::Window window;
    Size size{1280, 768};
};

TEST_F(RealWindow, MouseAndEscLeadFromTheSplashToTheMapAndBack) {
    const Pixels splash = screen::snapshot();
    ASSERT_GT(difference(splash, display.pixels()), 10) << "the splash is as black as the empty screen";
    ASSERT_TRUE(eventually([&] {
        play(0);
        return difference(splash, display.pixels()) < 1;
    })) << "the window never showed the splash";

    play(10);
    ASSERT_EQ(currentScene(), SceneId::MainScreen);
    click("MS_ButtonPlay.png");
    play(6);
    ASSERT_EQ(currentScene(), SceneId::CharacterSelection);
    click("CharacterselectionDummy.png", 1);
    play(15);
    ASSERT_EQ(currentScene(), SceneId::LevelScreen);
    const int firstGirl = state.WhichCharacter;

    resize(900, 600);
    const Point plate = placeOf("LS_LevelName1.png");
    drag(plate, {-200, 0});
    moveMouse(kCentre);
    play(3);
    ASSERT_EQ(currentScene(), SceneId::LevelScreen);
    EXPECT_NEAR(placeOf("LS_LevelName1.png").x, plate.x - 200, 5);

    click("Setting_Reset.png");
    play(2);
    click("Setting_Done.png");
    play(6);
    ASSERT_EQ(currentScene(), SceneId::CharacterSelection);
    click("CharacterselectionDummy.png", 3);
    play(15);
    ASSERT_EQ(currentScene(), SceneId::LevelScreen);
    EXPECT_NE(state.WhichCharacter, firstGirl);

    pressEsc();
    play(4);
    ASSERT_EQ(currentScene(), SceneId::MainScreen);
    EXPECT_FALSE(host.quitAsked());
    pressEsc();
    EXPECT_TRUE(host.quitAsked());
}

TEST_F(RealWindow, MinimisingIsGoingToTheBackground) {
    tell(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(stage().paused());
    EXPECT_EQ(audio::musicVolume(), 0);
    tell(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(stage().paused());
    EXPECT_EQ(audio::musicVolume(), 1);
}

// A child's finger rests on a level sign as the window goes away, and is lifted while it is hidden.
TEST_F(RealWindow, AFingerLetGoWhileMinimisedStartsNoLevel) {
    state.LastLevelPoint = {-130, 0};
    game::jumpTo(SceneId::LevelScreen);
    play(3);
    ASSERT_EQ(currentScene(), SceneId::LevelScreen);
    const Point sign = placeOf("LS_LevelNumber3.png");
    moveMouse(sign);
    sendInput("mousedown", "1", SDL_MOUSEBUTTONDOWN);
    play(0.5);
    tell(SDL_WINDOWEVENT_MINIMIZED);
    sendInput("mouseup", "1", SDL_MOUSEBUTTONUP);
    play(1);
    tell(SDL_WINDOWEVENT_RESTORED);
    play(3);
    EXPECT_EQ(currentScene(), SceneId::LevelScreen);
    EXPECT_EQ(state.whichLevel, -1);

    click("LS_LevelNumber3.png");
    play(0.5);
    EXPECT_EQ(state.whichLevel, 3);
}

struct Fingers {
    const char* name;
    /// One a finger, each on level sign 3. Held as the window is minimised, and lifted: h while it is hidden, b once
    /// it is back, q once it is back within the same frame. o: a click outside the window. A press beside the window
    /// that is brought onto the sign and let go there: i all within one frame, from the pointer's way out on, n
    /// brought in within the frame of the press and let go later, l as n while a frame handles what it has read, s
    /// each in a frame of its own. Then the last: t a quick tap, d a drag of the map, w a quick tap that comes in
    /// while a frame handles what it has read.
    const char* steps;
};
void PrintTo(const Fingers& fingers, std::ostream* out) { *out << fingers.steps; }

class RealWindowInterrupted : public RealWindow, public testing::WithParamInterface<Fingers> {};

// A finger that an interruption lets go starts nothing, however it is lifted, nor does a click beside the window or a
// press beside it let go on the game; the next finger on the game, quick or slow, is whole. SDL keeps a button lifted
// while the window is hidden as held, and drops the next press as one that it has had. What comes in while a frame
// handles what it has read is SDL's before it is the game's, and changes none of that.
TEST_P(RealWindowInterrupted, TheNextFingerIsWholeAndNoneIsMadeUp) {
    resize(900, 600);
    state.LastLevelPoint = {-130, 0};
    game::jumpTo(SceneId::LevelScreen);
    play(3);
    ASSERT_EQ(currentScene(), SceneId::LevelScreen);
    const Point sign = placeOf("LS_LevelNumber3.png");
    const std::string steps = GetParam().steps;
    for (const char step : steps.substr(0, steps.size() - 1)) {
        if (step == 'o') {
            send("mousemove 1000 700", [] { return SDL_GetMouseFocus() == nullptr; });
            pressOrLift("mousedown");
            pressOrLift("mouseup");
        } else if (step == 'i' || step == 'n' || step == 'l' || step == 's') {
            const std::string out = "mousemove 1000 700 ";
            const std::string press = "mousedown --window 0 1 ";
            const std::string lift = "mouseup --window 0 1";
            const auto [bringIn, arrived] = pointerTo(sign);
            const auto away = [] { return SDL_GetMouseFocus() == nullptr; };
            const auto released = [] { return SDL_HasEvent(SDL_MOUSEBUTTONUP); };
            if (step == 'i') {
                send(out + press + bringIn + " " + lift, released);
            } else {
                send(out, away);
                if (step == 'l') endRead();
                if (step == 'n' || step == 'l') send(press + bringIn, arrived);
                if (step == 's') {
                    pressOrLift("mousedown");
                    send(bringIn, arrived);
                }
                send(lift, released);
            }
        } else if (step == 'q') {
            moveMouse(sign);
            pressOrLift("mousedown");
            play(0.5);
            tell({SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED});
            play(1);
            pressOrLift("mouseup");
        } else {
            moveMouse(sign);
            pressOrLift("mousedown");
            play(0.5);
            minimise();
            if (step == 'h') pressOrLift("mouseup");
            play(1);
            restore();
            play(1);
            if (step == 'b') pressOrLift("mouseup");
        }
        play(2);
        ASSERT_EQ(currentScene(), SceneId::LevelScreen) << step;
        ASSERT_EQ(state.whichLevel, -1) << step;
    }

    moveMouse(sign);
    if (steps.back() == 'd') {
        pressOrLift("mousedown");
        play(0.5);
        moveMouse(sign + Point{-200, 0});
        sendInput("mouseup", "1", SDL_MOUSEBUTTONUP);
        play(1);
        EXPECT_EQ(state.whichLevel, -1);
        EXPECT_NEAR(placeOf("LS_LevelNumber3.png").x, sign.x - 200, 5);
    } else {
        if (steps.back() == 'w') endRead();
        sendInput("click", "1", SDL_MOUSEBUTTONUP);
        play(0.5);
        EXPECT_EQ(state.whichLevel, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealWindowInterrupted,
    testing::Values(Fingers{"LiftedWhileHiddenThenATap", "ht"}, Fingers{"LiftedWhileHiddenThenADrag", "hd"},
                    Fingers{"LiftedOnceBackThenATap", "bt"}, Fingers{"HeldThroughTwoInterruptionsThenATap", "hbt"},
                    Fingers{"BackWithinAFrameThenATap", "hqt"},
                    Fingers{"LiftedWhileHiddenThenAClickOutsideThenATap", "hot"},
                    Fingers{"LiftedWhileHiddenThenAPressBesideLetGoOnTheSignWithinAFrameThenATap", "hit"},
                    Fingers{"LiftedWhileHiddenThenAPressBesideBroughtInWithinAFrameThenATap", "hnt"},
                    Fingers{"LiftedWhileHiddenThenAPressBesideLetGoOnTheSignOverFramesThenATap", "hst"},
                    Fingers{"LiftedWhileHiddenThenATapWhileAFrameIsHandled", "hw"},
                    Fingers{"LiftedWhileHiddenThenAPressBesideBroughtInWhileAFrameIsHandledThenATap", "hlt"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace mq
