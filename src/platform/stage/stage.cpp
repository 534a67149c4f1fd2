#include "platform/stage/stage.h"

#include <cmath>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/core/test_hooks.h"
#include "platform/render/painter.h"

namespace mq {

Stage& stage() {
    // Never destroyed: its nodes hold textures and sounds whose owners may be gone at exit.
    static Stage* const instance = new Stage;
    return *instance;
}

void Stage::replaceScene(std::unique_ptr<Layer> layer, float fadeSeconds) {
    if (next_) removed_.push_back(std::move(next_));
    next_ = std::make_unique<Layer>();
    next_->adopt(std::move(layer));
    nextFade_ = fadeSeconds;
}

void Stage::step() {
    runPosted();
    const bool paused = thenCancelInterrupted(paused_);
    // Sound runs on while the stage is paused.
    audio::advance(kStepSeconds);
    if (paused) return;
    changeScene();
    ++steps_;
    stepScenes();
    if (outgoing_) fadeElapsed_ += kStepSeconds;
    changeScene();
    removed_.clear();
}

void Stage::runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
    }
    for (const auto& task : tasks) task();
}

void Stage::changeScene() {
    if (fadeElapsed_ + kTimeSlack >= fade_) outgoing_.reset();
    if (!next_) return;
    input_.forget();
    outgoing_ = std::exchange(running_, std::move(next_));
    fade_ = nextFade_;
    fadeElapsed_ = 0;
    if (fade_ <= 0) outgoing_.reset();
}

void Stage::stepScenes() {
    stepping_.clear();
    if (outgoing_) outgoing_->collect(stepping_);
    if (running_) running_->collect(stepping_);
    for (Node* node : stepping_) {
        if (!node->removed_) node->stepActions(kStepSeconds);
    }
    for (Node* node : stepping_) {
        if (!node->removed_ && !node->paused_) node->advance(static_cast<float>(kStepSeconds));
    }
    for (Node* node : stepping_) {
        if (!node->removed_) node->stepTimers(kStepSeconds);
    }
}

void Stage::draw(Painter& painter) {
    const double progress = outgoing_ ? fadeElapsed_ / fade_ : 1;
    if (Node* shown = progress < 0.5 ? outgoing_.get() : running_.get()) shown->paint(painter, {});
    if (!outgoing_) return;
    painter.setGlobalZOrder(INFINITY);
    painter.veil(kBlack, static_cast<int>(255 * (1 - std::abs(2 * progress - 1))));
}

void Stage::drawComing(Painter& painter) {
    if (outgoing_ && fadeElapsed_ / fade_ < 0.5 && running_) running_->paint(painter, {});
}

// The clock stops first, and only then are the touches that have begun marked (the clock, the mark and the count are
// sequentially consistent atomics, so every thread sees their writes in one order). On the game's thread a begin
// counts itself first; then each begin, move, end and step reads whether the clock runs, then cancels the held touch
// if it is marked, and then acts on what it read first. Hence, however the threads meet:
// - A begin that finds the clock running before the pause was counted before the clock stopped, so the mark takes it
//   in and the touch is cancelled at its next event or step; one that finds it running after the resume is marked
//   only if it was counted before the mark, and is then cancelled too, which is safe. One that finds the clock
//   stopped is no one's.
// - A move, an end or a step that finds the clock running came before the pause, or after the resume, which follows
//   the mark and so lets it be seen: the held touch is cancelled before anything is delivered.
// - One that finds the clock stopped delivers nothing. An end then cancels the held touch even if the mark is not yet
//   written, so its holders hear it end.
// Reading the mark before the clock would let a pause and a resume fall between the two reads and leave the touch
// live; marking before stopping would let a touch begin between the two writes, unmarked and live.
void Stage::pause() {
    paused_ = true;
    MARQUELLE_HOOK(withinPause);
    interrupted_ = touchesBegun_.load();
}

void Stage::touchBegan(Point canvas) {
    const std::uint64_t touch = ++touchesBegun_;
    const bool live = thenCancelInterrupted(takesInput());
    if (!live) return;
    input_.touchBegan(*running_, canvas);
    heldTouch_ = touch;
}

void Stage::touchMoved(Point canvas) {
    const bool live = thenCancelInterrupted(takesInput());
    if (live) input_.touchMoved(canvas);
}

void Stage::touchEnded(Point canvas) {
    const bool live = thenCancelInterrupted(takesInput());
    if (live) {
        input_.touchEnded(canvas);
    } else {
        cancelTouch();
    }
}

bool Stage::thenCancelInterrupted(bool read) {
    MARQUELLE_HOOK(afterClockRead);
    if (heldTouch_ <= interrupted_) cancelTouch();
    return read;
}

void Stage::cancelTouch() {
    // Also while the clock is stopped: a touch that was held through that still has to end.
    if (running_ && !changingScene()) input_.cancel();
    input_.forget();
}

void Stage::keyReleased(Key key) {
    if (takesInput()) input_.keyReleased(*running_, key);
}

void Stage::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Stage::reset() {
    input_.forget();
    touchesBegun_ = heldTouch_ = interrupted_ = 0;
    next_.reset();
    outgoing_.reset();
    running_.reset();
    removed_.clear();
    steps_ = 0;
    paused_ = false;
    const std::lock_guard lock(postedMutex_);
    posted_.clear();
}

}  // namespace mq
