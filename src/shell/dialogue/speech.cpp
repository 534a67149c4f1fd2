/*
 * Times voice clips and mouth animations by the clip lengths that the Java side reports, using
 * delayed actions on the given node.
 */
#include "shell/dialogue/speech.h"

#include "shell/toolkit/toolkit.h"

namespace mq {

float speakAfter(Node* scene, float delay, const std::string& clip) {
    scene->after(delay, [clip] { PlayVocal(clip); });
    return demoClass::GetSoundDuration(clip);
}

float speakInTurn(Node* scene, const std::vector<std::string>& clips, std::function<void()> then) {
    float seconds = 0;
    for (const std::string& clip : clips) {
        // Compares addresses, not names, so a clip listed twice still waits its turn. With clips
        // of 2 and 3 seconds, the second starts at 2 and `then` runs at 5.
        seconds += &clip == &clips.front() ? PlayVocal(clip) : speakAfter(scene, seconds, clip);
    }
    if (then) scene->after(seconds, std::move(then));
    return seconds;
}

void startAfresh(Skeleton* skeleton, std::string_view animation, bool loop) {
    skeleton->clearTrack(0);
    skeleton->addAnimation(0, animation, loop);
}

void lipSync(Skeleton* speaker, std::string_view mouth, float seconds, std::string idle) {
    startAfresh(speaker, mouth, true);
    speaker->after(seconds, [speaker, idle = std::move(idle)] { speaker->addAnimation(0, idle, false); });
}

}  // namespace mq
