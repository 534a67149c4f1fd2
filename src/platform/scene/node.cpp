/*
 * Keeps a tree in which each parent owns its children, sorted by z order, and runs each node's
 * actions and timers. Colour, opacity and world transforms are found by asking up through the
 * parents, while painting goes down and multiplies transforms on the way. Callbacks may change the
 * lists being stepped, so actions and timers carry a flag that makes the loops pass over them. A
 * removed node is handed to the stage instead of being destroyed on the spot.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <utility>

#include "platform/actions/actions.h"
#include "platform/render/painter.h"
#include "platform/stage/stage.h"

namespace mq {

// Both remember the step in which they were made, since their clock starts with the next one.
struct Node::RunningAction {
    Action action;
    Performance performance;
    int tag;
    std::uint64_t madeInStep;
    double elapsed = 0;
    bool started = false;
};

struct Node::Timer {
    TimerKey key;
    std::function<void()> callback;
    double interval;
    bool repeats;
    std::uint64_t madeInStep;
    double elapsed = 0;
    // Still seen by `stepTimers` in its copy of the list, after the timer has left `timers_`.
    bool cancelled = false;
};

Node::Node() = default;
Node::~Node() = default;

// The tree ----------------------------------------------------------------------------------------------------------

Node* Node::adopt(std::unique_ptr<Node> child, int zOrder) {
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // Goes behind siblings of equal z order: a new 0 among 0, 0, 1 lands third, so later ones draw
    // on top.
    const auto place = std::ranges::upper_bound(children_, zOrder, {}, [](const auto& node) { return node->zOrder_; });
    return children_.insert(place, std::move(child))->get();
}

// Needs a parent. The caller becomes the owner; actions, timers and the life token are untouched,
// so a move keeps them.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The whole subtree falls silent, and its life tokens expire, while the node is still in one
    // piece.
    walk([](Node& node) {
        node.stopActions();
        node.unscheduleAll();
        node.removed_ = true;
        node.life_.reset();
    });
    stage().removed_.push_back(detach());
}

void Node::moveToParent(Node& parent, int zOrder) {
    if (parent_) parent.adopt(detach(), zOrder);
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    // Even an unchanged z order moves the node behind its equals.
    if (parent_) moveToParent(*parent_, zOrder);
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

Node* Node::childByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, [](const auto& node) { return node->tag_; });
    return child == children_.end() ? nullptr : child->get();
}

// Visits in drawing order. The visitor must not change the child lists, since iterators into them
// are held.
void Node::walk(const std::function<void(Node&)>& visitor) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->walk(visitor);
    visitor(*this);
    for (; child != children_.end(); ++child) (*child)->walk(visitor);
}

// Unlike `walk`, puts each node before all its children, whatever their z order.
void Node::collect(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : children_) child->collect(nodes);
}

std::weak_ptr<void> Node::lifeToken() {
    // Made on first request. After removal none is made, so the token given is already expired.
    if (!life_ && !removed_) life_ = std::make_shared<char>();
    return life_;
}

// Placing and looks -------------------------------------------------------------------------------------------------

Transform Node::toParentTransform() const {
    Transform map{{scale_.x, 0, 0}, {0, scale_.y, 0}};
    if (rotation_.x != 0 || rotation_.y != 0) {
        // Tilting out of the plane needs the full rotation. The z angle is negated so that it
        // turns the same way as in the flat case below, where 90 degrees takes the x axis to (0,
        // -1).
        const auto axes = glm::mat3_cast(glm::quat(glm::radians(glm::vec3{rotation_.x, rotation_.y, -rotation_.z})));
        const auto axis = [&](int i) { return Vector3{axes[i].x, axes[i].y, axes[i].z}; };
        map = Transform{axis(0), axis(1), axis(2)} * map;
    } else if (rotation_.z != 0) {
        const float angle = rotation_.z * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        map.xAxis = {cos * scale_.x, -sin * scale_.x, 0};
        map.yAxis = {sin * scale_.y, cos * scale_.y, 0};
    }
    const Size content = size();
    const Point pivot{anchor_.x * content.width, anchor_.y * content.height};
    const Point at = placedByCorner_ ? position_ + pivot : position_;
    const Vector3 turned = map.turn({pivot.x, pivot.y, 0});
    // Keeps the pivot in place under scale and rotation. With size 100 by 50, a centred anchor,
    // scale 2 and position (300, 200), the pivot (50, 25) turns into (100, 50), so the origin is
    // (200, 150); placed by corner it is (250, 175).
    map.origin = {at.x - turned.x, at.y - turned.y, -turned.z};
    return map;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

int Node::shownOpacity() const {
    // Rounds down at each level: 128 under a parent showing 128 gives 64. The chain ends at the
    // first parent that does not pass its opacity on.
    return parent_ && parent_->passesOpacity_ ? opacity_ * parent_->shownOpacity() / 255 : opacity_;
}

Color Node::shownColor() const {
    if (!parent_ || !parent_->passesColor_) return color_;
    const Color tint = parent_->shownColor();
    const auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {mix(color_.r, tint.r), mix(color_.g, tint.g), mix(color_.b, tint.b)};
}

void Node::paint(Painter& painter, const Transform& parentToWorld) {
    // Skips the children as well, since only `drawSubtree` reaches them.
    if (visible_ && scale_.x != 0 && scale_.y != 0) drawSubtree(painter, parentToWorld * toParentTransform());
}

void Node::drawSubtree(Painter& painter, const Transform& toWorld) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->paint(painter, toWorld);
    // Set only now, because the children painted above have set their own.
    painter.setGlobalZOrder(globalZOrder_);
    draw(painter, toWorld);
    for (; child != children_.end(); ++child) (*child)->paint(painter, toWorld);
}

// Actions -----------------------------------------------------------------------------------------------------------

void Node::run(Action action, int tag) {
    // A pause left over from finished actions would hold the new one for ever; while others still
    // run, the pause stays and covers it too.
    if (!runsAction()) actionsPaused_ = false;
    actions_.push_back(std::make_unique<RunningAction>(std::move(action), Performance{*this}, tag, stage().steps_));
}

void Node::after(float seconds, std::function<void()> callback) {
    // Being an action, it is held by a pause of the actions and dropped by `stopActions`.
    run(sequence(wait(seconds), call(std::move(callback))));
}

bool Node::runsAction() const {
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->performance.stopped; });
}

bool Node::runsAction(int tag) const {
    return std::ranges::any_of(
        actions_, [tag](const auto& running) { return running->tag == tag && !running->performance.stopped; });
}

void Node::stopActions() {
    for (const auto& running : actions_) running->performance.stopped = true;
    sweepActions();
}

void Node::stopAction(int tag) {
    for (const auto& running : actions_) {
        if (running->tag == tag) running->performance.stopped = true;
    }
    sweepActions();
}

void Node::sweepActions() {
    // During a step the entries must stay, since the loop counts by index and the running action
    // is still in use; `stepActions` sweeps at its end.
    if (!steppingActions_) std::erase_if(actions_, [](const auto& running) { return running->performance.stopped; });
}

void Node::stepActions(double seconds) {
    if (actions_.empty()) return;
    steppingActions_ = true;
    const std::uint64_t thisStep = stage().steps_;
    // By index: a callback may add actions.
    for (std::size_t i = 0; i < actions_.size() && !actionsPaused_; ++i) {
        // Stays valid when the list grows, as the list holds only pointers.
        RunningAction& running = *actions_[i];
        if (running.performance.stopped || running.madeInStep == thisStep) continue;
        Step& step = running.action.step();
        if (!std::exchange(running.started, true)) step.start(running.performance);
        running.elapsed += seconds;
        // The slack keeps rounding in the summed time from costing an extra step. A step of no
        // duration starts and finishes at once.
        if (running.elapsed + kTimeSlack < step.duration()) {
            step.seek(running.performance, running.elapsed);
        } else {
            step.finish(running.performance);
            running.performance.stopped = true;
        }
    }
    steppingActions_ = false;
    sweepActions();
}

// Timers ------------------------------------------------------------------------------------------------------------

void Node::setTimer(TimerKey key, float seconds, bool repeats, std::function<void()> callback) {
    const auto pending = std::ranges::find(timers_, key, &Timer::key);
    // A key already pending keeps its callback and elapsed time. Only a repeating timer asked to
    // repeat again takes the new interval; otherwise the request is dropped.
    if (pending == timers_.end()) {
        timers_.push_back(
            std::make_shared<Timer>(std::move(key), std::move(callback), seconds, repeats, stage().steps_));
    } else if (repeats && (*pending)->repeats) {
        (*pending)->interval = seconds;
    }
}

void Node::scheduleOnce(TimerKey key, float delay, std::function<void()> callback) {
    setTimer(std::move(key), delay, false, std::move(callback));
}

void Node::scheduleEvery(TimerKey key, float interval, std::function<void()> callback) {
    setTimer(std::move(key), interval, true, std::move(callback));
}

void Node::unschedule(const TimerKey& key) {
    const auto pending = std::ranges::find(timers_, key, &Timer::key);
    if (pending == timers_.end()) return;
    (*pending)->cancelled = true;
    timers_.erase(pending);
}

void Node::unscheduleAll() {
    for (const auto& timer : timers_) timer->cancelled = true;
    timers_.clear();
}

void Node::stepTimers(double seconds) {
    if (timers_.empty()) return;
    // A copy: a callback may schedule and unschedule anything, itself included.
    for (const auto& timer : std::vector(timers_)) {
        if (paused_ || timer->cancelled || timer->madeInStep == stage().steps_) continue;
        timer->elapsed += seconds;
        if (timer->elapsed + kTimeSlack < timer->interval) continue;
        // Carries the overshoot: interval 1, elapsed 0.9 and a step of 0.25 leave 0.15. It fires
        // at most once a step, and the cap keeps a short interval from piling up more than one
        // step's time.
        timer->elapsed = std::min(timer->elapsed - timer->interval, seconds);
        // Before the callback, so that it can schedule the same key again. The copied list keeps
        // the timer alive meanwhile.
        if (!timer->repeats) unschedule(timer->key);
        timer->callback();
    }
}

}  // namespace mq
