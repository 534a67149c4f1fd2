#pragma once

#include "core/job.h"

namespace bake {

// `[[skeleton]]` rows, with the `rig`, `pose` and `motion` entries that they name: see docs/rigs.md.
Kind skeletonKind();

}  // namespace bake
