#pragma once

#include "core/job.h"

namespace bake {

// `[[particles]]`: a property list with its pictures inside, as docs/particles.md describes.
Kind particlesKind();

}  // namespace bake
