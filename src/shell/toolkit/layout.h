#pragma once

#include "platform/core/geometry.h"

namespace mq {

// The window that scenes see is always the design canvas, so the screen-fit scales are 1 and scenes leave them out.
inline constexpr float ScreenScaleX = 1;
inline constexpr float ScreenScaleY = 1;
inline constexpr float ScreenScale = (ScreenScaleX + ScreenScaleY) / 2;

// Nodes that are not in use wait far off the screen.
inline constexpr Point kParked{100000, 100000};
inline constexpr Point kParkedNear{10000, 10000};

// A button keeps its state in its opacity.
inline constexpr int kReadyOpacity = 255;
inline constexpr int kPressedOpacity = 254;
inline constexpr int kDisabledOpacity = 150;

/// Marks the chosen thumbnail or icon; all others are white.
inline constexpr Color kSelectedTint{100, 100, 100};

// A scene ignores touches while it has a child with one of these tags.
inline constexpr int kQuestionPopupTag = 2723;
inline constexpr int kFailPopupTag = 2724;
inline constexpr int kModalPopupTag = 2725;

inline constexpr const char* kStoryFont = "ARLRDBD.TTF";
inline constexpr const char* kSystemFont = "Arial Rounded MT Bold";

}  // namespace mq
