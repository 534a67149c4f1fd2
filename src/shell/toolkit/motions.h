#pragma once

#include <string>
#include <vector>

#include "platform/actions/actions.h"

// Ready-made actions for panels that slide and for decorations that never stand still.
namespace mq {

/// The sound that goes with a slide.
struct SlideSound {
    const char* file;
    float seconds = 0.5f;
    int loop = 0;
};

inline constexpr SlideSound kPanelEntry{"panel entry.mp3"};
inline constexpr SlideSound kPanelExit{"panel exit.mp3"};
inline constexpr SlideSound kObjectEntry{"object entry.mp3", 0.5f, 1};

/// A move that draws back first and overshoots at the end.
Action slideBy(float seconds, Point offset);
Action slideTo(float seconds, Point position);
Action slideBy(float seconds, Point offset, SlideSound sound);
Action slideTo(float seconds, Point position, SlideSound sound);

/// Plays an effect, as an instant step.
Action playSound(std::string file);

// All of these are endless.
/// Turns by `degrees` and back, `seconds` each way.
Action swingBy(float degrees, float seconds);
/// Turns to `first` and then to `second`, `seconds` each way.
Action swingBetween(float first, float second, float seconds);
Action spin(float secondsPerTurn);
/// Scales to `first` and then to `second`, `seconds` each way.
Action pulse(float first, float second, float seconds);
/// Waits, fades in, holds, fades out.
Action blink(float waitSeconds, float inSeconds, float holdSeconds, float outSeconds);
Action frameLoop(std::vector<std::string> images, float secondsPerFrame);
/// The press bounce, every so often.
Action bounceEvery(float seconds);

}  // namespace mq
