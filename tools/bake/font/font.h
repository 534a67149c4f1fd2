#pragma once

#include "core/job.h"

namespace bake {

// `[[font]]`: copies the font file `source` under each `name`. One without a name serves only the drawings' text.
Kind fontKind();

}  // namespace bake
