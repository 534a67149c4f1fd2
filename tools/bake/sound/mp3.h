#pragma once

#include <string>

#include "sound/clip.h"

namespace bake::sound {

/// The bytes of an MP3 file. Its first frame records the encoder's padding, so it decodes to the clip's exact length.
std::string encodeMp3(const Clip& clip);

}  // namespace bake::sound
