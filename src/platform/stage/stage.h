#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/input/dispatcher.h"
#include "platform/scene/layer.h"

namespace mq {

inline constexpr double kStepSeconds = 1.0 / 60;

/// Runs the scenes: the clock, the changes of scene, input and drawing. Only `post`, `pause` and `resume` may be called
/// from other threads.
class Stage {
public:
    /// Puts the layer into a new scene, which takes over between steps, through black if `fadeSeconds` is above 0.
    /// Both scenes run during the fade, and neither gets input.
    void replaceScene(std::unique_ptr<Layer> layer, float fadeSeconds = 0);
    /// The root node of the scene that runs or is fading in, which holds the scene's layer; null before the first.
    Node* runningScene() const { return running_.get(); }
    /// Whether a change of scene is waiting or fading.
    bool changingScene() const { return next_ || outgoing_; }

    /// Runs what was posted and then, unless paused, moves the game on by `kStepSeconds`.
    void step();
    void draw(Painter& painter);
    /// Paints the scene that is fading in while the one before it still shows, so that its pictures can be readied.
    void drawComing(Painter& painter);
    /// Game time.
    double now() const { return static_cast<double>(steps_) * kStepSeconds; }

    void touchBegan(Point canvas);
    void touchMoved(Point canvas);
    /// While the stage takes no input, the touch is cancelled where the game last saw it.
    void touchEnded(Point canvas);
    void keyReleased(Key key);

    /// Stops the clock. A finger that is down is let go by that, as a phone cancels a touch that an interruption takes
    /// from the game: its holders hear its end, once, as a cancelled touch where the game last saw it, before any
    /// more of it and before the next step, also if the clock runs again by then. Nothing more of that touch reaches
    /// them; one that begins after the pause is not touched by it.
    void pause();
    /// Called after `pause` has returned.
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }
    /// Runs the task on the game's thread before the next step, also while the stage is paused.
    void post(std::function<void()> task);

    /// Drops every scene and task and winds the clock back.
    void reset();

private:
    friend class Node;

    bool takesInput() const { return running_ && !paused_ && !changingScene(); }
    /// Cancels the touch that is held if a pause came after it began, and hands back `read`, which the caller read of
    /// the clock before.
    bool thenCancelInterrupted(bool read);
    void cancelTouch();
    void runPosted();
    void changeScene();
    void stepScenes();

    std::unique_ptr<Node> running_;
    std::unique_ptr<Node> outgoing_;
    std::unique_ptr<Node> next_;
    float nextFade_ = 0;
    double fade_ = 0;
    double fadeElapsed_ = 0;

    std::vector<std::unique_ptr<Node>> removed_;  ///< Kept until the step ends.
    std::vector<Node*> stepping_;
    std::uint64_t steps_ = 0;
    Dispatcher input_;
    std::atomic<std::uint64_t> touchesBegun_ = 0;  ///< By number, counted on the game's thread.
    std::uint64_t heldTouch_ = 0;                  ///< The one whose holders hear its moves and its end.
    std::atomic<std::uint64_t> interrupted_ = 0;   ///< The last touch that began before a pause.

    std::atomic<bool> paused_ = false;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

Stage& stage();

}  // namespace mq
