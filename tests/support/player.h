#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/node.h"
#include "support/test_game.h"

namespace mq::test {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Something on the screen, by the file of a sprite, skeleton or particle system or by the text of a label. `*` stands
/// for any run of characters. If several are in sight, `nth` counts them in drawing order.
struct Picture {
    Picture(const char* pattern, int nth = 0) : pattern(pattern), nth(nth) {}
    Picture(std::string pattern, int nth = 0) : pattern(std::move(pattern)), nth(nth) {}

    std::string pattern;
    int nth;
};

template <typename T>
class Held;

/// Plays as a child does: looks at the screen, and touches it by the path that the mouse takes. Points are on the
/// canvas. Whatever cannot be done throws, naming the scene, the time and a screenshot.
class Player {
public:
    explicit Player(TestGame& game) : game(game) {}

    // Looking. Hidden, transparent, flattened and off-screen nodes are not in sight.
    std::vector<const Node*> inSight(const std::string& pattern) const;
    bool sees(const Picture& picture) const;
    const Node& find(const Picture& picture) const;
    /// What `find` finds, for reading after steps, by when it may be gone.
    Held<const Node> hold(const Picture& picture) const;
    /// The middle of the part that is on the screen.
    Point pointOf(const Picture& picture) const { return pointOf(find(picture)); }
    Point pointOf(const Node& node) const;
    /// A point of the scene's layer, on the canvas.
    Point inLayer(Point point) const { return game.layer().toWorld(point); }
    /// Saves a screenshot if MARQUELLE_SCREENSHOTS is set in the environment.
    void look(const std::string& name) const;

    // Waiting, in game time.
    void wait(Seconds time);
    void waitUntil(const std::string& what, const std::function<bool()>& done, Seconds patience = 60s);
    /// Does `act` again and again until `done`, and fails if that takes longer than the patience.
    void repeatUntil(const std::string& what, const std::function<bool()>& done, const std::function<void()>& act,
                     Seconds patience = 60s);
    void waitFor(const Picture& picture, Seconds patience = 60s);
    void waitUntilGone(const Picture& picture, Seconds patience = 60s);
    /// Until the picture is in sight and has stayed in one place for a moment.
    void waitUntilStill(const Picture& picture, Seconds patience = 60s);
    /// Until an effect of this pattern next starts.
    void waitForSound(const std::string& pattern, Seconds patience = 60s);
    /// Until the scene is open and its fade is over.
    void waitForScene(SceneId scene, Seconds patience = 60s);

    // Touching. Each event is followed by one step.
    void tap(const Picture& picture) { tapAt(pointOf(picture)); }
    void tapAt(Point point);
    void drag(const Picture& picture, Point offset, Seconds time = 0.5s);
    void press(Point point);
    /// One move event a step.
    void moveTo(Point point, Seconds time = 0.25s);
    void release();
    /// Lifts the finger and presses the point before the game's next step, as a phone may report the end of one touch
    /// and the beginning of another in one frame. `between` comes in between.
    void releaseAndPress(Point point, const std::function<void()>& between = {});
    /// Takes the finger that is down round and round the points until `done`.
    void rub(const std::vector<Point>& path, const std::string& what, const std::function<bool()>& done,
             Seconds patience = 120s);
    void pressBack();
    bool fingerDown() const { return fingerDown_; }
    /// Sends the game to the background for so long, whether a finger is down or not, and brings it back.
    void goAway(Seconds time);

    // The ways that all levels share.
    /// On the map: puts off the rate-us popup, drags the level into sight, taps it and waits for its first scene.
    void enterLevel(int level);
    /// Listens to the story panel's opening lines until it has gone.
    void hearOpening();
    void skipOpening();
    /// Listens to the closing lines, presses the level button and waits for the map.
    void hearClosingAndLeave();
    /// Presses the topmost home button and answers the exit popup.
    void pressHomeAndAnswer(const std::string& yesOrNo);

    [[noreturn]] void fail(const std::string& what) const;

    TestGame& game;
    /// If set, takes the place of the stage's own step; for measuring and for drawing.
    std::function<void()> step;

private:
    void stepOnce();
    void putDown(Point point);
    void waitUntilPanelHasLeft();

    Point finger_;
    bool fingerDown_ = false;
};

/// A node that a test keeps across steps. If it is gone when it is read, the test fails, naming it, rather than read
/// what is no longer there.
template <typename T>
class Held {
public:
    Held(const Player& player, std::string what, T* node = nullptr)
        : player_(player), what_(std::move(what)), node_(const_cast<std::remove_const_t<T>*>(node)) {}
    Held& operator=(T* node) {
        node_ = const_cast<std::remove_const_t<T>*>(node);
        return *this;
    }
    T& operator*() const {
        if (!node_) player_.fail(what_ + " is gone");
        return *node_.get();
    }
    T* operator->() const { return &**this; }

private:
    const Player& player_;
    std::string what_;
    // The game's own pointers to its nodes are not const.
    Watched<std::remove_const_t<T>> node_;
};

}  // namespace mq::test
