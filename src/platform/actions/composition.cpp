// The steps that are made of other steps.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/actions/actions.h"

namespace mq {
namespace {

/// A step inside another, which is started when it is first needed.
class Inner {
public:
    explicit Inner(Action action) : action_(std::move(action)) {}

    double duration() const { return action_.duration(); }
    bool finished() const { return phase_ == Phase::Finished; }
    void rewind() { phase_ = Phase::Waiting; }

    void seek(Performance& performance, double time) {
        if (begin(performance)) action_.step().seek(performance, time);
    }
    // A step that was never sought is started first, so an instant step that a long tick passes
    // over still gets its `start`.
    void finish(Performance& performance) {
        if (!begin(performance)) return;
        phase_ = Phase::Finished;
        action_.step().finish(performance);
    }

private:
    // Only `rewind` leads back to Waiting. A finished step ignores `seek` and `finish`, so an
    // owner may call them again on steps that are already past.
    enum class Phase { Waiting, Running, Finished };

    // Because `start` waits for the step's turn, a `moveTo` that follows a `moveBy` in a sequence
    // reads the position that the `moveBy` left. Once `stopped` is set this returns false, and no
    // further step is started, sought or finished.
    bool begin(Performance& performance) {
        if (phase_ == Phase::Waiting && !performance.stopped) {
            phase_ = Phase::Running;
            action_.step().start(performance);
        }
        return phase_ == Phase::Running && !performance.stopped;
    }

    Action action_;
    Phase phase_ = Phase::Waiting;
};

template <typename Self>
class Group : public StepOf<Self> {
public:
    Group(double seconds, std::vector<Action>&& actions) : StepOf<Self>(seconds) {
        steps_.reserve(actions.size());
        for (Action& action : actions) steps_.emplace_back(std::move(action));
    }

    void start(Performance&) override {
        for (Inner& step : steps_) step.rewind();
    }
    void finish(Performance& performance) override {
        for (Inner& step : steps_) step.finish(performance);
    }

protected:
    std::vector<Inner> steps_;
};

class Sequence : public Group<Sequence> {
public:
    using Group::Group;

    // Takes the length of each step that is over from `time` and seeks the first that is not. With
    // wait(0.5), place, wait(1), fadeOut(0.3) at time 1.7, the first three are finished, in order,
    // and the fade is sought at 0.2.
    void seek(Performance& performance, double time) override {
        for (Inner& step : steps_) {
            // The last step is left to `finish`, so that an easing can overshoot it.
            const bool over = step.finished() || (&step != &steps_.back() && time + kTimeSlack >= step.duration());
            // An eased clock may run backwards, but finished steps stay finished, so a later step
            // is held at its own start. Only the first step is given negative times, which lets an
            // easing undershoot it.
            if (!over) return step.seek(performance, &step == &steps_.front() ? time : std::max(time, 0.0));
            step.finish(performance);
            time -= step.duration();
        }
    }
};

class Together : public Group<Together> {
public:
    using Group::Group;

    void seek(Performance& performance, double time) override {
        for (Inner& step : steps_) {
            // Shorter steps are finished as their time comes: with lengths 0.3 and 1, time 0.5
            // finishes the first and seeks the second. Steps as long as the whole get the raw
            // time, overshoot included, and end in `finish`.
            if (step.duration() < duration() && std::max(time, 0.0) + kTimeSlack >= step.duration()) {
                step.finish(performance);
            } else {
                step.seek(performance, time);
            }
        }
    }
};

class Repeat : public StepOf<Repeat> {
public:
    // The zero case is separate because 0 times an endless action would be NaN. The duration is
    // read in the base initializer, before the action is moved into `step_`.
    Repeat(std::uint32_t times, Action action)
        : StepOf(times >= kEndless - 1 ? INFINITY : (times == 0 ? 0 : times * action.duration())),
          step_(std::move(action)),
          times_(times) {}

    void start(Performance&) override {
        passes_ = 0;
        step_.rewind();
    }
    void seek(Performance& performance, double time) override {
        const double length = step_.duration();
        if (length <= kTimeSlack) return endPass(performance);  // One pass a step, so that it cannot spin.
        if (std::isinf(length)) return step_.seek(performance, time);
        // Ends the passes that are over, but leaves the last of a finite count to `finish`. With
        // three passes of 0.5 s, time 1.2 ends two and seeks the third at 0.2, while time 1.5
        // still seeks the third, at 0.5.
        while (!performance.stopped && time + kTimeSlack >= static_cast<double>(passes_ + 1) * length &&
               (std::isinf(duration()) || passes_ + 1 < times_)) {
            endPass(performance);
        }
        step_.seek(performance, std::max(time - static_cast<double>(passes_) * length, 0.0));
    }
    // Runs whatever passes remain, so it must not be reached for an endless repeat. The infinite
    // duration sees to that.
    void finish(Performance& performance) override {
        while (!performance.stopped && passes_ < times_) endPass(performance);
    }

private:
    void endPass(Performance& performance) {
        step_.finish(performance);
        step_.rewind();
        ++passes_;
    }

    Inner step_;
    std::uint64_t times_;
    std::uint64_t passes_ = 0;
};

double sineIn(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }

// Negative until t reaches overshoot / (overshoot + 1), about 0.63 for 1.70158; at 0.5 it is about
// -0.088.
double backIn(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

/// Four arcs, each lower than the one before.
double bounceOut(double t) {
    // 7.5625 is 2.75 squared, so neighbouring arcs meet at 1. The second dips to 0.75 at t = 1.5 /
    // 2.75 and is back at 0.25 + 0.75 at t = 2 / 2.75.
    const auto arc = [t](double top, double height) { return 7.5625 * std::pow(t - top / 2.75, 2) + height; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

double bounceIn(double t) { return 1 - bounceOut(1 - t); }

double curve(Ease ease, double t) {
    constexpr double kOvershoot = 1.70158;  // Swings 10 % past the end.
    // Plays the curve at double speed and half height, then its mirror image, so both halves meet
    // at 0.5.
    const auto inOut = [t](auto in) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
    switch (ease) {
        case Ease::SineIn: return sineIn(t);
        case Ease::SineOut: return 1 - sineIn(1 - t);
        case Ease::SineInOut: return inOut(sineIn);
        case Ease::BackIn: return backIn(t, kOvershoot);
        case Ease::BackOut: return 1 - backIn(1 - t, kOvershoot);
        case Ease::BackInOut: return inOut([](double half) { return backIn(half, kOvershoot * 1.525); });
        case Ease::BounceIn: return bounceIn(t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::BounceInOut: return inOut(bounceIn);
    }
    return t;
}

class Eased : public StepOf<Eased> {
public:
    Eased(Ease ease, Action action) : StepOf(action.duration()), step_(std::move(action)), ease_(ease) {}

    void start(Performance&) override { step_.rewind(); }
    void seek(Performance& performance, double time) override {
        // An instant action would divide by zero and an endless one has no share to bend, so both
        // get the time as it is. Otherwise the result may leave the range: BackOut over 1 s gives
        // about 1.088 at half time.
        const bool bends = duration() > 0 && !std::isinf(duration());
        step_.seek(performance, bends ? duration() * curve(ease_, time / duration()) : time);
    }
    void finish(Performance& performance) override { step_.finish(performance); }

private:
    Inner step_;
    Ease ease_;
};

}  // namespace

// An endless step makes the total infinite, and the steps after it are never reached.
Action sequence(std::vector<Action> steps) {
    if (steps.size() == 1) return std::move(steps.front());
    double total = 0;
    for (const Action& step : steps) total += step.duration();
    return Action::make<Sequence>(total, std::move(steps));
}

Action together(std::vector<Action> steps) {
    double longest = 0;
    for (const Action& step : steps) longest = std::max(longest, step.duration());
    return Action::make<Together>(longest, std::move(steps));
}

Action repeat(std::uint32_t times, Action action) { return Action::make<Repeat>(times, std::move(action)); }

Action eased(Ease ease, Action action) { return Action::make<Eased>(ease, std::move(action)); }

}  // namespace mq
