/*
 * Provides steps for action chains that play a sound, swap an image or drive a skeleton. The sound
 * and image steps do their work when the step starts, while the skeleton steps are calls that hold
 * a watched pointer and do nothing if the figure has gone by then.
 */
#include "shell/toolkit/custom_actions.h"

#include "platform/actions/actions.h"

namespace mq {

Action SoundAction::create(const std::string& file, float seconds, int loop) {
    return Action::make<SoundAction>(file, seconds, loop);
}

SoundAction::SoundAction(std::string file, float seconds, int loop)
    : StepOf(seconds), file_(std::move(file)), loop_(loop) {}

// The copy does not take over `id_`: it has started no sound, and destroying a looped copy must
// not stop the one that the original is playing.
SoundAction::SoundAction(const SoundAction& other) : StepOf(other), file_(other.file_), loop_(other.loop_) {}

SoundAction::~SoundAction() {
    if (loop_ != 0) audio::stopEffect(id_);
}

void SoundAction::start(Performance&) { id_ = audio::playEffect(file_, loop_ != 0); }

void SoundAction::finish(Performance&) { audio::stopEffect(id_); }

Action ImageChange::create(const std::string& file, float delay) { return Action::make<ImageChange>(file, delay); }

void ImageChange::start(Performance& performance) {
    performance.node.run(sequence(wait(static_cast<float>(duration())), animate({file_}, 0.1f)));
}

Action SetAnimation::create(Skeleton* skeleton, std::string name, bool loop) {
    return call([figure = Watched(skeleton), name = std::move(name), loop] {
        if (!figure) return;
        // Clears what the last animation left on bones and slots that the new one does not touch.
        figure->setToSetupPose();
        figure->setAnimation(0, name, loop);
    });
}

Action AddAnimation::create(Skeleton* skeleton, std::string name, bool loop) {
    return call([figure = Watched(skeleton), name = std::move(name), loop] {
        if (figure) figure->addAnimation(0, name, loop);
    });
}

}  // namespace mq
