#pragma once

#include <string>

#include "sound/clip.h"

namespace bake::sound {

struct Line {
    std::string text;
    std::string speaker = "girl";
    float pace = 1;
    float pitch = 1;
    float maxSeconds = 0;  // a longer line is spoken faster; 0 is no limit
};

/// The line as a trimmed and levelled mono clip. Throws for an unknown speaker or a line that cannot be made to fit.
Clip speak(const Line& line);

}  // namespace bake::sound
