#pragma once

#include <memory>

namespace mq {

class Node;

/// What a running step acts on. Any callback may stop the action that it is part of, which sets `stopped`.
struct Performance {
    Node& node;
    bool stopped = false;
};

/// One piece of timed behaviour. Each pass is `start`, any number of `seek`s, then `finish`; a step that is stopped
/// on the way is just destroyed.
class Step {
public:
    explicit Step(double seconds) : duration_(seconds > 0 ? seconds : 0) {}
    Step(const Step&) = default;
    Step& operator=(const Step&) = delete;
    virtual ~Step() = default;

    /// Infinite for an endless step.
    double duration() const { return duration_; }

    virtual std::unique_ptr<Step> copy() const = 0;
    virtual void start(Performance&) {}
    /// `time` counts from the start. Under an easing it may overshoot either end and go backwards.
    virtual void seek(Performance&, double /*time*/) {}
    virtual void finish(Performance&) {}

private:
    double duration_;
};

/// Gives a step its `copy`.
template <typename Self>
class StepOf : public Step {
public:
    using Step::Step;
    std::unique_ptr<Step> copy() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

/// A step as a value, which `Node::run` takes. A copy is independent, so one action can be run on many nodes.
class Action {
public:
    explicit Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
    Action(const Action& other) : step_(other.step_->copy()) {}
    Action(Action&&) = default;
    Action& operator=(const Action& other) { return *this = Action(other); }
    Action& operator=(Action&&) = default;

    template <typename T, typename... Args>
    static Action make(Args&&... args) {
        return Action(std::make_unique<T>(std::forward<Args>(args)...));
    }

    double duration() const { return step_->duration(); }
    Step& step() { return *step_; }

private:
    std::unique_ptr<Step> step_;
};

/// Durations are floats and the clock ticks in sixtieths: a moment this close counts as reached.
inline constexpr double kTimeSlack = 1e-5;

}  // namespace mq
