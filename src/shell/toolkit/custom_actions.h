#pragma once

#include <string>

#include "platform/actions/action.h"
#include "platform/audio/audio.h"
#include "platform/skeleton/skeleton.h"

namespace mq {

/// Plays an effect for the span of the step. If the step is stopped on the way, a looped effect stops with it and any
/// other plays out.
class SoundAction : public StepOf<SoundAction> {
public:
    static Action create(const std::string& file, float seconds, int loop);

    SoundAction(std::string file, float seconds, int loop);
    SoundAction(const SoundAction& other);
    ~SoundAction() override;

    const std::string& getFileName() const { return file_; }
    audio::SoundId getID() const { return id_; }
    int getIDD() const { return loop_; }
    Action clone() const { return Action(copy()); }
    Action reverse() const { return clone(); }

    void start(Performance&) override;
    void finish(Performance&) override;

private:
    std::string file_;
    int loop_;
    audio::SoundId id_ = 0;
};

/// Swaps a sprite's image when the step's time is up, by an action of its own that outlives the chain.
class ImageChange : public StepOf<ImageChange> {
public:
    static Action create(const std::string& file, float delay = 0);

    ImageChange(std::string file, float delay) : StepOf(delay), file_(std::move(file)) {}

    const std::string& getFileName() const { return file_; }
    Action clone() const { return Action(copy()); }

    void start(Performance& performance) override;

private:
    std::string file_;
};

/// An instant step that gives its node a number.
template <typename Self>
class NumberChange : public StepOf<Self> {
public:
    static Action create(unsigned value) { return Action::make<Self>(value); }

    explicit NumberChange(unsigned value) : StepOf<Self>(0), value_(value) {}
    unsigned getFileName() const { return value_; }

private:
    unsigned value_;
};

struct TagChange : NumberChange<TagChange> {
    using NumberChange::NumberChange;
    void start(Performance& performance) override { performance.node.setTag(static_cast<int>(getFileName())); }
};

struct ZorderLocal : NumberChange<ZorderLocal> {
    using NumberChange::NumberChange;
    void start(Performance& performance) override { performance.node.setZOrder(static_cast<int>(getFileName())); }
};

struct ZorderGlobal : NumberChange<ZorderGlobal> {
    using NumberChange::NumberChange;
    void start(Performance& performance) override {
        performance.node.setGlobalZOrder(static_cast<float>(getFileName()));
    }
};

/// An instant step that puts a skeleton back in its setup pose and sets an animation on track 0.
struct SetAnimation {
    static Action create(Skeleton* skeleton, std::string name, bool loop);
};

/// An instant step that queues an animation on track 0 of a skeleton.
struct AddAnimation {
    static Action create(Skeleton* skeleton, std::string name, bool loop);
};

}  // namespace mq
